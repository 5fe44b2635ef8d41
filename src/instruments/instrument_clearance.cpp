#include "instruments/instrument_clearance.hpp"

#include <algorithm>

#include "frame/help_lib.hpp"
#include "frame/physics_layers.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/physics.hpp"
#include "platform/scene/scene_object.hpp"

namespace pellimor {

const engine::vec3 (&instrument_clearance::reach_points())[4] {
  static const engine::vec3 points[4] = {
      {0.46f, -0.27f, 0.92f}, {0.58f, -0.3f, 0.5f}, {0.46f, -0.4f, 0.5f}, {0.36f, -0.24f, 0.62f}};
  return points;
}

engine::vec3 instrument_clearance::needed_offset(const float (&wall_distance)[4]) {
  engine::vec3 offset(0.0f);
  for (int i = 0; i < 4; ++i) {
    if (wall_distance[i] < 0.0f) continue;
    const engine::vec3 p = reach_points()[i];
    const float reach = glm::length(p) + c_margin;
    const float excess = reach - wall_distance[i];
    if (excess <= 0.0f) continue;
    // Back along the view only, as into the endoscope's channel: it leaves the picture at the
    // side instead of swelling towards the lens. Stepping back by d brings the point about
    // d * (its share along the view) nearer to the wall's line.
    const float along = std::max(p.z / glm::length(p), 0.4f);
    offset.z = std::min(offset.z, -excess / along);
  }
  offset.z = std::max(offset.z, -c_max_offset);
  return offset;
}

void instrument_clearance::late_update() {
  auto* parent = transform().parent();
  if (!parent) return;
  const engine::vec3 origin = parent->position();
  const std::uint32_t mask = physics_layers::wall_mask();
  float distance[4];
  for (int i = 0; i < 4; ++i) {
    const engine::vec3 p = reach_points()[i];
    const float reach = glm::length(p) + c_margin;
    engine::raycast_hit hit;
    distance[i] = engine::physics::raycast(origin, parent->transform_direction(p / glm::length(p)), reach, mask, hit)
                      ? hit.distance
                      : -1.0f;
  }
  const engine::vec3 want = needed_offset(distance);
  const float dt = engine::time::delta();
  // Back at once, as the wall comes; out again gently.
  const bool closer = glm::length(want) > glm::length(m_offset);
  m_offset = engine::math::move_towards(m_offset, want, (closer ? c_back_rate : c_out_rate) * dt);
  transform().set_local_position(m_offset);
}

}  // namespace pellimor
