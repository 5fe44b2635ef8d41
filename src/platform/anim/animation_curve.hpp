#pragma once
// A float curve of Hermite keys, as designers draw them: each key has a time, a value and the
// slopes entering and leaving it. Outside the keys the curve holds its end values.
#include <vector>

#include "platform/scene/field_io.hpp"

namespace engine {

struct curve_key {
  float time = 0.0f;
  float value = 0.0f;
  float in_tangent = 0.0f;
  float out_tangent = 0.0f;
};

class animation_curve {
 public:
  animation_curve() = default;
  explicit animation_curve(std::vector<curve_key> keys);
  static animation_curve constant(float t0, float t1, float value);
  static animation_curve linear(float t0, float v0, float t1, float v1);
  // Flat tangents at both ends: a smooth step from v0 to v1.
  static animation_curve ease_in_out(float t0, float v0, float t1, float v1);

  // Keys are kept sorted by time; an infinite tangent makes the segment a step.
  void add_key(curve_key k);
  const std::vector<curve_key>& keys() const { return m_keys; }
  int length() const { return static_cast<int>(m_keys.size()); }
  // 0 for an empty curve.
  float evaluate(float t) const;

 private:
  std::vector<curve_key> m_keys;
};

// JSON: [[time, value, in, out], ...], [[time, value], ...] (flat tangents), objects
// {"time", "value", "in_tangent", "out_tangent"}, or {"keys": [...]}.
template <> struct field_io<animation_curve> {
  static void read(const json& j, animation_curve& v, const load_context& c);
};

}  // namespace engine
