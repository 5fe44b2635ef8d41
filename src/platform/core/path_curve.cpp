/*
 * Flattens the control points into a dense polyline once, with the running length at each of its
 * points, and answers queries from those two arrays. point_at finds the piece holding a distance
 * and interpolates within it; tangent_at calls it twice.
 */
#include "platform/core/path_curve.hpp"

#include <algorithm>

namespace engine {

namespace {

// The curve runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape how it leaves and arrives.
vec3 catmull_rom(const vec3& p0, const vec3& p1, const vec3& p2, const vec3& p3, float t) {
  const float t2 = t * t, t3 = t2 * t;
  return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                 (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

}  // namespace

path_curve::path_curve(const std::vector<vec3>& ctrl, bool smooth) {
  if (smooth && ctrl.size() >= 3) {
    const int per = 16;
    for (std::size_t i = 0; i + 1 < ctrl.size(); ++i) {
      const vec3 p0 = i == 0 ? 2.0f * ctrl[0] - ctrl[1] : ctrl[i - 1];
      const vec3 p3 = i + 2 < ctrl.size() ? ctrl[i + 2] : 2.0f * ctrl[i + 1] - ctrl[i];
      // t stops at 15/16 because the next span's first point is this one's end; only the last
      // control point is added by hand. Three control points give 2 * 16 + 1 = 33.
      for (int k = 0; k < per; ++k)
        m_dense.push_back(catmull_rom(p0, ctrl[i], ctrl[i + 1], p3, static_cast<float>(k) / static_cast<float>(per)));
    }
    m_dense.push_back(ctrl.back());
  } else {
    m_dense = ctrl;
  }
  m_cumulative.assign(m_dense.size(), 0.0f);
  for (std::size_t i = 1; i < m_dense.size(); ++i)
    m_cumulative[i] = m_cumulative[i - 1] + glm::length(m_dense[i] - m_dense[i - 1]);
  m_length = m_cumulative.empty() ? 0.0f : m_cumulative.back();
}

vec3 path_curve::point_at(float s) const {
  if (m_dense.size() < 2) return m_dense.empty() ? vec3(0.0f) : m_dense.front();
  s = math::clamp(s, 0.0f, m_length);
  // With running lengths 0, 2, 5 and s = 3 this finds k = 2 and f = 1/3. At the full length
  // nothing is greater, so the last piece is used.
  auto it = std::upper_bound(m_cumulative.begin(), m_cumulative.end(), s);
  std::size_t k = it == m_cumulative.end() ? m_cumulative.size() - 1 : static_cast<std::size_t>(it - m_cumulative.begin());
  if (k == 0) k = 1;
  const float span = m_cumulative[k] - m_cumulative[k - 1];
  const float f = span > 0 ? (s - m_cumulative[k - 1]) / span : 0.0f;
  return glm::mix(m_dense[k - 1], m_dense[k], f);
}

vec3 path_curve::tangent_at(float s) const {
  const float eps = std::max(m_length * 1e-3f, 1e-4f);
  const vec3 t = math::normalized(point_at(s + eps) - point_at(s - eps));
  return glm::length(t) < 0.5f ? vec3(0.0f) : t;
}

}  // namespace engine
