#pragma once
#include "platform/core/math.hpp"
#include "platform/scene/component.hpp"

namespace pellimor {

// An editor-only marker: its colour tells paths apart while a level is laid out. The game
// never reads it.
class translation_waypoint : public engine::component {
 public:
  engine::color m_col{1, 1, 1, 1};
};

}  // namespace pellimor
