#pragma once
// A scene marker: when the colon first runs it paints the wall blood-red within m_radius of
// each active marker, so a level can open with old bleeding already on the walls.
#include "platform/scene/component.hpp"

namespace pellimor {

class starting_blood : public engine::component {
 public:
  float m_radius = 1.0f;  // set in the scene
};

}  // namespace pellimor
