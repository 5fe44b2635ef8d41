#include "view/lumen.hpp"

#include <algorithm>

#include "platform/scene/transform.hpp"
#include "view/rotation_waypoint_manager.hpp"

namespace pellimor {

lumen_here lumen::at(const engine::vec3& position, int* segment_hint) {
  lumen_here out;
  auto* manager = rotation_waypoint_manager::get();
  if (!manager) return out;
  const auto& wps = manager->m_rotation_waypoints;
  // The waypoints stand in path order; the nearest segment between two neighbours is the way.
  float best = 1e30f;
  const int count = static_cast<int>(wps.size());
  int from = 0, to = count - 1;
  if (segment_hint && *segment_hint >= 0 && *segment_hint < count) {
    from = std::max(0, *segment_hint - 3);
    to = std::min(count - 1, *segment_hint + 4);
  }
  int found = -1;
  for (int i = from; i < to; ++i) {
    if (!wps[i] || !wps[i + 1]) continue;
    const engine::vec3 a = wps[i]->position(), b = wps[i + 1]->position();
    const engine::vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    if (len2 < 1e-8f) continue;
    const float t = engine::math::clamp01(glm::dot(position - a, ab) / len2);
    const engine::vec3 c = a + ab * t;
    const engine::vec3 d = position - c;
    const float sq = glm::dot(d, d);
    if (sq < best) {
      best = sq;
      out.found = true;
      found = i;
      out.centre = c;
      // Between the two waypoints' own headings, so the way turns smoothly through a bend.
      const engine::vec3 f = glm::mix(wps[i]->forward(), wps[i + 1]->forward(), t);
      out.along = glm::length(f) > 1e-4f ? glm::normalize(f) : ab / std::sqrt(len2);
    }
  }
  if (segment_hint) *segment_hint = found;
  return out;
}

}  // namespace pellimor
