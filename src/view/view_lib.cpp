/*
 * Finds waypoints by a linear scan, and turns the fire state into press, hold and release edges by
 * comparing it with the one kept from the previous call.
 */
#include "view/view_lib.hpp"

#include <vector>

#include "frame/player_command.hpp"
#include "platform/scene/transform.hpp"
#include "view/rotation_waypoint_manager.hpp"

namespace pellimor {
namespace {
engine::transform* nearest(const engine::vec3& position, const engine::transform* skip) {
  auto* manager = rotation_waypoint_manager::get();
  if (!manager) return nullptr;
  float best = 1000000.0f;
  engine::transform* found = nullptr;
  for (auto* wp : manager->m_rotation_waypoints) {
    if (!wp || wp == skip) continue;
    engine::vec3 d = wp->local_position() - position;
    float sq = glm::dot(d, d);
    // best starts at 1000 squared, so a waypoint exactly 1000 units away still counts.
    if (sq <= best) {
      best = sq;
      found = wp;
    }
  }
  return found;
}
}  // namespace

void view_lib::get_fire_button_input(bool& pressed, bool& held, bool& released) {
  pressed = held = released = false;
  // Starting from not held, fire read as on, on, off gives pressed, held, released. A second call
  // in the same frame would find the edge already used up and report held instead of pressed.
  if (player_command::current().fire) {
    if (s_fire_button_held)
      held = true;
    else
      pressed = true;
    s_fire_button_held = true;
  } else {
    if (s_fire_button_held) released = true;
    s_fire_button_held = false;
  }
}

engine::transform* view_lib::find_nearest_waypoint(const engine::vec3& position) { return nearest(position, nullptr); }

engine::transform* view_lib::find_second_nearest_waypoint(const engine::vec3& position, const engine::transform* wp) {
  return nearest(position, wp);
}

}  // namespace pellimor
