#pragma once
#include <vector>

#include "frame/generic_singleton.hpp"

namespace engine {
class transform;
}

namespace pellimor {

// Collects the transforms of every active rotation waypoint of the loaded scenes when it is
// created, in the order the object search meets them (depth first, scene by scene); that order
// decides ties in the waypoint searches.
class rotation_waypoint_manager : public generic_singleton<rotation_waypoint_manager> {
 public:
  std::vector<engine::transform*> m_rotation_waypoints;

  void awake() override;
};

}  // namespace pellimor
