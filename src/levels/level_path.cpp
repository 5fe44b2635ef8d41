/*
 * Turns control points into a polyline with a running length at each point, then answers questions
 * by distance along it. The constructor fills both arrays once, and point_at searches them. The
 * tangent comes from two nearby points, and the floor, right-hand and wall directions and the
 * rotation are all derived from the tangent.
 */
#include "levels/level_path.hpp"

#include <algorithm>
#include <cmath>

namespace pellimor {

namespace {
using engine::vec3;

// The curve from p1 (t = 0) to p2 (t = 1); p0 and p3 only shape its slopes.
vec3 catmull_rom(const vec3& p0, const vec3& p1, const vec3& p2, const vec3& p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}
}  // namespace

level_path::level_path(const std::vector<vec3>& ctrl) {
  // The tube generator's own densification, so that distances agree with the mesh's rings.
  if (ctrl.size() >= 3) {
    const int per = 16;
    for (std::size_t i = 0; i + 1 < ctrl.size(); ++i) {
      // The ends lack a neighbour, so one is mirrored through the end point: controls at 0 and 4
      // give -4.
      const vec3 p0 = i == 0 ? 2.0f * ctrl[0] - ctrl[1] : ctrl[i - 1];
      const vec3 p3 = i + 2 < ctrl.size() ? ctrl[i + 2] : 2.0f * ctrl[i + 1] - ctrl[i];
      for (int k = 0; k < per; ++k)
        m_dense.push_back(catmull_rom(p0, ctrl[i], ctrl[i + 1], p3, static_cast<float>(k) / static_cast<float>(per)));
    }
    // Each span stops short of t = 1, where the next begins, so the last point is added here.
    // Three controls give 33 points.
    m_dense.push_back(ctrl.back());
  } else {
    m_dense = ctrl;
  }
  m_cumulative.assign(m_dense.size(), 0.0f);
  for (std::size_t i = 1; i < m_dense.size(); ++i)
    m_cumulative[i] = m_cumulative[i - 1] + glm::length(m_dense[i] - m_dense[i - 1]);
  m_length = m_cumulative.back();
}

vec3 level_path::point_at(float s) const {
  s = engine::math::clamp(s, 0.0f, m_length);
  // Finds the first point beyond s, the end of its segment. With lengths 0, 2 and 5, s = 3 gives k
  // = 2 and f = 1/3.
  auto it = std::upper_bound(m_cumulative.begin(), m_cumulative.end(), s);
  std::size_t k = it == m_cumulative.end() ? m_cumulative.size() - 1 : static_cast<std::size_t>(it - m_cumulative.begin());
  if (k == 0) k = 1;
  const float span = m_cumulative[k] - m_cumulative[k - 1];
  const float f = span > 0 ? (s - m_cumulative[k - 1]) / span : 0.0f;
  return glm::mix(m_dense[k - 1], m_dense[k], f);
}

vec3 level_path::tangent_at(float s) const {
  const float eps = std::max(m_length * 1e-3f, 1e-3f);
  // At either end point_at clamps one of the samples, leaving a one-sided difference.
  vec3 t = engine::math::normalized(point_at(s + eps) - point_at(s - eps));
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
