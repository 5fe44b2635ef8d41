#pragma once
// A colour gradient over 0..1 (colour over a particle's lifetime). Written in JSON as
// [[t, r, g, b, a], ...] or as a list of colours spaced evenly.
#include <utility>
#include <vector>

#include "platform/core/math.hpp"

namespace engine {

class gradient {
 public:
  gradient() = default;
  explicit gradient(std::vector<std::pair<float, color>> keys);
  bool empty() const { return m_keys.empty(); }
  // White when empty.
  color evaluate(float t) const;
  const std::vector<std::pair<float, color>>& keys() const { return m_keys; }

 private:
  std::vector<std::pair<float, color>> m_keys;  // sorted by t
};

}  // namespace engine
