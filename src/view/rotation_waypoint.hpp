#pragma once
#include "platform/scene/component.hpp"

namespace pellimor {

// A marker the level designer places along the colon; the flushed things and the boss steer
// by the nearest ones. It carries no data.
class rotation_waypoint : public engine::component {};

}  // namespace pellimor
