#pragma once
// Keyboard and gamepad presses, translated once per frame into the one vocabulary every menu
// understands.

namespace pellimor {

class menu_input {
 public:
  static constexpr int c_nothing = 0;
  static constexpr int c_confirm = 1;
  static constexpr int c_down = 2;
  static constexpr int c_up = 3;
  static constexpr int c_left = 4;
  static constexpr int c_right = 5;
  static constexpr int c_back = 6;
  static constexpr int c_start = 7;

  // A stick direction counts within about 41 degrees of an axis, however far it is pushed.
  static constexpr float c_stick_threshold = 0.75f;

  // The menu input code of this frame. The keyboard wins when it gave anything; the gamepad
  // is read only after it. `stick_latch` is the caller's: one push of the stick is one step,
  // until the stick rests or turns diagonal. Start and select give c_start only when
  // `with_start` is set (the pause menu's producer).
  static int read(bool& stick_latch, bool with_start);
  static int read_keyboard();
  static int read_gamepad(bool& stick_latch, bool with_start);
};

}  // namespace pellimor
