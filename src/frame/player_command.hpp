#pragma once
// What the player asks of the game this frame, whatever the device: built once at the start of
// every frame (after the devices and the touch layout's pointer events, before any fixed step or
// update) from the touch layout, the keyboard, the mouse and the gamepad, and so from the
// autopilot and replayed input timelines, which drive those. The endoscope, the instruments and
// the level controller read it and never the devices, so what they see does not depend on the
// order of the objects in a scene.
#include "platform/core/math.hpp"

namespace pellimor {

struct player_command {
  // The endoscope's movement: x right, y up, z forward, each in -1..1.
  engine::vec3 move{0.0f};
  // The turn asked for, before the look sensitivity and inversion: degrees from the mouse and
  // the right stick, the look area's scaled drag on the touch layout.
  engine::vec2 look{0.0f};
  // The fire button held: the touch layout's, or under the desktop controls the left mouse
  // button or the right trigger. Its edges belong to the instrument in hand, which does not run
  // during a switch or a panel (view_lib::get_fire_button_input).
  bool fire = false;
  // The devices' own fire, whichever layout is on: the right trigger when a gamepad is
  // connected, else the left mouse button. Holding it drops an instrument request.
  bool device_fire = false;
  // Instrument requests this frame: the number keys pressed (bit i for the instrument of id i
  // in the instrument table; a number no instrument has sets bit 0, the empty hand), and a step
  // along the row (+1 next, -1 previous) from the gamepad's east and west buttons or the mouse
  // wheel. The keyboard and the mouse are not read while a gamepad is connected.
  unsigned instrument_keys = 0;
  int instrument_step = 0;
  // A pause asked for: Escape, or start or select when a gamepad is connected.
  bool pause = false;

  // This frame's command; all false and zero outside a frame.
  static const player_command& current();
  // Replaces it: the builder does at the start of each frame, tests may between frames.
  static void set_current(const player_command& command);
};

}  // namespace pellimor
