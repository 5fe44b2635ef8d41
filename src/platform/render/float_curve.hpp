#pragma once
// A piecewise-linear curve over 0..1 (size over a particle's lifetime). Written in JSON as
// [[t, value], ...] or as numbers spaced evenly.
#include <utility>
#include <vector>

namespace engine {

class float_curve {
 public:
  float_curve() = default;
  explicit float_curve(std::vector<std::pair<float, float>> keys);
  bool empty() const { return m_keys.empty(); }
  // 1 when empty.
  float evaluate(float t) const;

 private:
  std::vector<std::pair<float, float>> m_keys;  // sorted by t
};

}  // namespace engine
