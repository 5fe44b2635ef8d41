/*
 * Turns the scene's waypoints into a polyline with a running length per point, so that a position
 * can be looked up by distance and a distance by position. A successful read fills both arrays to
 * the same size, and the queries index them side by side. With fewer than two points both are
 * emptied and the queries return fixed fallbacks.
 */
#include "autoplay/autopilot_route.hpp"

#include <algorithm>

#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "view/rotation_waypoint.hpp"

namespace pellimor {

using engine::vec3;

bool autopilot_route::read_from_scene() {
  clear();
  for (auto* wp : engine::world::instance().find_objects_of_type<rotation_waypoint>()) {
    const vec3 p = wp->transform().position();
    // Drops a waypoint that nearly coincides with the last one kept, so that stacked waypoints add
    // no near-zero segment.
    if (!m_points.empty() && glm::length(p - m_points.back()) < 1e-3f) continue;
    m_points.push_back(p);
  }
  if (m_points.size() < 2) {
    clear();
    return false;
  }
  m_cumulative.assign(m_points.size(), 0.0f);
  for (std::size_t i = 1; i < m_points.size(); ++i)
    m_cumulative[i] = m_cumulative[i - 1] + glm::length(m_points[i] - m_points[i - 1]);
  return true;
}

void autopilot_route::clear() {
  m_points.clear();
  m_cumulative.clear();
}

vec3 autopilot_route::point_at(float s) const {
  if (empty()) return vec3(0.0f);
  s = engine::math::clamp(s, 0.0f, length());
  // Finds the first point beyond s. With cumulative lengths 0, 3, 7 and s = 4 that is index 2, and
  // the factor (4 - 3) / 4 gives a quarter of that segment. At s = 7 nothing lies beyond, so the
  // last point is used with factor 1.
  auto it = std::upper_bound(m_cumulative.begin(), m_cumulative.end(), s);
  std::size_t k = it == m_cumulative.end() ? m_cumulative.size() - 1 : static_cast<std::size_t>(it - m_cumulative.begin());
  if (k == 0) k = 1;
  const float span = m_cumulative[k] - m_cumulative[k - 1];
  return glm::mix(m_points[k - 1], m_points[k], span > 0 ? (s - m_cumulative[k - 1]) / span : 0.0f);
}

vec3 autopilot_route::tangent_at(float s) const {
  if (empty()) return vec3(0, 0, 1);
  const float e = 0.75f;
  // Clamping both samples makes the difference one-sided at the ends of the route.
  return engine::math::normalized(point_at(std::min(length(), s + e)) - point_at(std::max(0.0f, s - e)));
}

float autopilot_route::project(const vec3& p, float near_s, float window) const {
  if (empty()) return 0.0f;
  float best_s = 0.0f, best_d = 1e30f;
  for (std::size_t i = 0; i + 1 < m_points.size(); ++i) {
    if (window >= 0.0f && (m_cumulative[i + 1] < near_s - window || m_cumulative[i] > near_s + window)) continue;
    const vec3 a = m_points[i], ab = m_points[i + 1] - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0 ? engine::math::clamp01(glm::dot(p - a, ab) / len2) : 0.0f;
    const float d = glm::length(p - (a + ab * t));
    if (d < best_d) {
      best_d = d;
      best_s = m_cumulative[i] + t * (m_cumulative[i + 1] - m_cumulative[i]);
    }
  }
  // No segment was measured inside the window, so the whole route is searched with the filter off.
  if (best_d == 1e30f) return project(p, near_s, -1.0f);
  return best_s;
}

}  // namespace pellimor
