#pragma once

#include "platform/core/math.hpp"

namespace pellimor {

// The touch layer's shared state. The fire button writes the flag; the player command's builder
// reads it at the start of each frame. It outlives scene changes on purpose: only a release on
// the fire button clears it. The fire button's finger, dragging, also writes the look it asks
// for this frame (zero while it rests).
class touch_fire_state {
 public:
  static inline bool s_is_pressed = false;
  static inline engine::vec2 s_look{0.0f};
};

}  // namespace pellimor
