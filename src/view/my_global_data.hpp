#pragma once

// The touch layer's shared state. The fire button writes the flag; the player command's builder
// reads it at the start of each frame. It outlives scene changes on purpose: only a release on
// the fire button clears it.
class MyGlobalData {
 public:
  static inline bool b_isPressed = false;
};
