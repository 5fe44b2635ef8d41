#pragma once

// The touch layer's shared state. The fire button writes the flag; the instruments read it
// through view_lib::get_fire_button_input. It outlives scene changes on purpose: only a release
// on the fire button (or the desktop controls) clears it.
class MyGlobalData {
 public:
  static inline bool b_isPressed = false;
};
