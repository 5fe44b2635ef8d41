#include "levels/level_path.hpp"

#include <cmath>

namespace pellimor {

using engine::vec3;

level_path::level_path(const std::vector<vec3>& ctrl) : m_curve(ctrl) {}

vec3 level_path::point_at(float s) const { return m_curve.point_at(s); }

vec3 level_path::tangent_at(float s) const {
  const vec3 t = m_curve.tangent_at(s);
  return glm::length(t) < 0.5f ? vec3(0, 0, 1) : t;
}

vec3 level_path::down_at(float s) const {
  const vec3 t = tangent_at(s);
  vec3 d = vec3(0, -1, 0) - t * glm::dot(vec3(0, -1, 0), t);
  // A path straight up or down has no floor: take the side towards -z.
  if (glm::length(d) < 1e-4f) d = vec3(0, 0, -1) - t * glm::dot(vec3(0, 0, -1), t);
  return glm::normalize(d);
}

vec3 level_path::right_at(float s) const {
  // Left-handed axes: x right, y up, z forward; up x forward = right.
  return glm::normalize(glm::cross(-down_at(s), tangent_at(s)));
}

vec3 level_path::direction_at(float s, float angle_degrees) const {
  const float a = angle_degrees * engine::math::deg2rad;
  return glm::normalize(down_at(s) * std::cos(a) + right_at(s) * std::sin(a));
}

engine::quat level_path::rotation_at(float s) const { return engine::math::look_rotation(tangent_at(s), -down_at(s)); }

}  // namespace pellimor
