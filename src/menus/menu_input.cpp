/*
 * Reduces the presses of one frame to a single menu code, where the first match wins. On the
 * gamepad the stick is looked at before the buttons. Nothing is stored here: the latch belongs to
 * the caller and has to survive from frame to frame.
 */
#include "menus/menu_input.hpp"

#include <cmath>

#include "platform/input/input.hpp"

namespace pellimor {

namespace in = engine::input;

int menu_input::read(bool& stick_latch, bool with_start) {
  if (in::keyboard_present()) {
    // This return skips the gamepad, so the stick latch keeps its old value for the frame.
    if (int code = read_keyboard(); code != c_nothing) return code;
  }
  if (in::gamepad_connected()) return read_gamepad(stick_latch, with_start);
  return c_nothing;
}

int menu_input::read_keyboard() {
  if (in::get_key_down(in::key::enter)) return c_confirm;
  if (in::get_key_down(in::key::down_arrow)) return c_down;
  if (in::get_key_down(in::key::up_arrow)) return c_up;
  if (in::get_key_down(in::key::left_arrow) || in::get_key_down(in::key::backspace)) return c_left;
  if (in::get_key_down(in::key::right_arrow)) return c_right;
  if (in::get_key_down(in::key::escape)) return c_back;
  return c_nothing;
}

int menu_input::read_gamepad(bool& stick_latch, bool with_start) {
  float x = in::gamepad_axis(in::pad_axis::left_x);
  float y = in::gamepad_axis(in::pad_axis::left_y);
  const float length = std::sqrt(x * x + y * y);
  // Dividing by the length leaves only the direction: a light push to (0.1, -0.3) becomes about
  // (0.32, -0.95) and reads as down. The guard keeps a resting stick from dividing by zero.
  if (length > 0.00001f) {
    x /= length;
    y /= length;
  } else {
    x = 0.0f;
    y = 0.0f;
  }
  int code = c_nothing;
  // On a unit vector both parts cannot reach 0.75 (the squares would sum to 1.125), so testing y
  // first hides no sideways push.
  if (std::fabs(y) >= c_stick_threshold) {
    if (!stick_latch) code = y < 0.0f ? c_down : c_up;
    stick_latch = true;
  } else if (std::fabs(x) >= c_stick_threshold) {
    if (!stick_latch) code = x < 0.0f ? c_left : c_right;
    stick_latch = true;
  } else {
    stick_latch = false;
  }
  if (code != c_nothing) return code;

  using b = in::pad_button;
  if (in::gamepad_button_down(b::south)) return c_confirm;
  if (in::gamepad_button_down(b::dpad_down)) return c_down;
  if (in::gamepad_button_down(b::dpad_up)) return c_up;
  if (in::gamepad_button_down(b::dpad_left) || in::gamepad_button_down(b::west)) return c_left;
  if (in::gamepad_button_down(b::dpad_right)) return c_right;
  if (in::gamepad_button_down(b::north) || in::gamepad_button_down(b::east)) return c_back;
  if (with_start && (in::gamepad_button_down(b::start) || in::gamepad_button_down(b::select))) return c_start;
  return c_nothing;
}

}  // namespace pellimor
