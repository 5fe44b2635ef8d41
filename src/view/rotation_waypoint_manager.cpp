/*
 * Lists the transforms of enabled waypoints once, in awake, for view_lib's searches; enabling or
 * disabling one afterwards does not change the list.
 */
#include "view/rotation_waypoint_manager.hpp"

#include "platform/scene/world.hpp"
#include "view/rotation_waypoint.hpp"

namespace pellimor {

void rotation_waypoint_manager::awake() {
  generic_singleton<rotation_waypoint_manager>::awake();
  m_rotation_waypoints.clear();
  for (auto* wp : engine::world::instance().find_objects_of_type<rotation_waypoint>())
    if (wp->enabled()) m_rotation_waypoints.push_back(&wp->transform());
}

}  // namespace pellimor
