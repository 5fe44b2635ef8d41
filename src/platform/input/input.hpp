#pragma once
// The input state the game reads each frame: keyboard, mouse, gamepad and touch. Positions are
// in window pixels with the origin at the bottom left.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/math.hpp"

namespace engine::input {

struct input_event;

enum class key {
  none, a, b, c, d, e, f, g, h, i, j, k, l, m, n, o, p, q, r, s, t, u, v, w, x, y, z,
  alpha0, alpha1, alpha2, alpha3, alpha4, alpha5, alpha6, alpha7, alpha8, alpha9,
  escape, enter, space, tab, backspace, left_shift, right_shift, left_ctrl, right_ctrl,
  left_alt, right_alt, up_arrow, down_arrow, left_arrow, right_arrow, page_up, page_down,
  home, end, insert, del, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, f12,
  count
};
// "w", "escape", "up_arrow", "alpha1" ...; key::none when unknown.
key key_from_name(const std::string& name);
const char* key_name(key k);

enum class pad_button {
  south, east, west, north, left_shoulder, right_shoulder, start, select,
  dpad_up, dpad_down, dpad_left, dpad_right, left_stick, right_stick, count
};
enum class pad_axis { left_x, left_y, right_x, right_y, left_trigger, right_trigger, count };
pad_button pad_button_from_name(const std::string& name, bool* ok = nullptr);
pad_axis pad_axis_from_name(const std::string& name, bool* ok = nullptr);
const char* pad_button_name(pad_button b);
const char* pad_axis_name(pad_axis a);

enum class touch_phase { began, moved, stationary, ended, canceled };
struct touch {
  int finger_id = 0;
  vec2 position{0.0f};
  vec2 delta{0.0f};
  touch_phase phase = touch_phase::began;
};

// Keyboard.
bool get_key(key k);
bool get_key_down(key k);  // pressed this frame
bool get_key_up(key k);    // released this frame
bool any_key_down();       // any key, mouse button, pad button or new touch this frame
// Mouse: buttons 0 left, 1 right, 2 middle.
vec2 mouse_position();
vec2 mouse_delta();
vec2 mouse_scroll();
bool get_mouse_button(int b);
bool get_mouse_button_down(int b);
bool get_mouse_button_up(int b);
// Gamepad: sticks in -1..1 with y up, triggers in 0..1.
bool gamepad_connected();
float gamepad_axis(pad_axis a);
bool gamepad_button(pad_button b);
bool gamepad_button_down(pad_button b);
bool gamepad_button_up(pad_button b);
// Touch: fingers in the order they went down; ended touches are seen for one frame.
int touch_count();
const touch& get_touch(int index);
const std::vector<touch>& touches();
// The primary pointer: the first finger down, or the mouse's left button when no finger is.
bool pointer_held();
bool pointer_pressed();
bool pointer_released();
vec2 pointer_position();
// Devices present.
bool keyboard_present();
bool mouse_present();
bool touch_present();
vec2 screen_size();

// Fed by the input sources (SDL events, scripted timelines, tests).
namespace control {
void reset();
void begin_frame();
void set_screen_size(vec2 size);
void key_event(key k, bool down);
void mouse_move(vec2 position, vec2 delta);
void mouse_button(int b, bool down);
void mouse_wheel(vec2 delta);
void pad_connected(bool connected);
void pad_axis_value(pad_axis a, float v);
void pad_button_event(pad_button b, bool down);
void touch_event(int finger_id, touch_phase phase, vec2 position);
void set_devices(bool keyboard, bool mouse, bool touch_screen);
// Hears every input above as it is fed (the input recorder); an empty function stops it.
void set_observer(std::function<void(const input_event&)> observer);
}  // namespace control

}  // namespace engine::input
