/*
 * Gathers one frame's move, look, fire and instrument requests into a player_command and publishes
 * it as the current one. read() picks a single source for move and look: the touch layout if the
 * gameplay camera asks for it, else a connected gamepad, else keyboard and mouse. Fire and the
 * requests are chosen separately, so a gamepad can still pause while the touch layout steers.
 */
#include "view/player_input.hpp"

#include "frame/instrument_table.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "view/up_down_button.hpp"
#include "view/desktop_controls.hpp"
#include "view/gameplay_camera.hpp"
#include "view/input_slide_on_image.hpp"
#include "view/touch_fire_state.hpp"
#include "view/stick_controller.hpp"

namespace pellimor {
namespace {
namespace in = engine::input;

const engine::subsystem_registration<player_input> k_player_input(player_input::c_order);

float clamp1(float v) { return engine::math::clamp(v, -1.0f, 1.0f); }

void read_gamepad(player_command& c) {
  auto dpad = [](in::pad_button plus, in::pad_button minus) {
    return (in::gamepad_button(plus) ? 1.0f : 0.0f) - (in::gamepad_button(minus) ? 1.0f : 0.0f);
  };
  // Stick and d-pad add up, so the sum needs the clamp: 0.6 of stick plus a held d-pad makes 1.6
  // and becomes 1.
  c.move.x = clamp1(in::gamepad_axis(in::pad_axis::left_x) + dpad(in::pad_button::dpad_right, in::pad_button::dpad_left));
  c.move.z = clamp1(in::gamepad_axis(in::pad_axis::left_y) + dpad(in::pad_button::dpad_up, in::pad_button::dpad_down));
  if (in::gamepad_button(in::pad_button::left_shoulder))
    c.move.y = 1.0f;
  else if (in::gamepad_button(in::pad_button::right_shoulder))
    c.move.y = -1.0f;
  const float dt = engine::time::delta();
  // The stick sets a rate, hence the frame time: full deflection over a 0.02 s frame turns 35 *
  // 0.02 = 0.7 degrees.
  c.look = engine::vec2(in::gamepad_axis(in::pad_axis::right_x), in::gamepad_axis(in::pad_axis::right_y)) *
           (gameplay_camera::c_pad_look_rate * dt);
}

void read_keyboard_and_mouse(player_command& c) {
  if (in::keyboard_present()) {
    using in::key;
    auto down = [](key a, key b) { return in::get_key(a) || in::get_key(b); };
    if (down(key::w, key::up_arrow))
      c.move.z = 1.0f;
    else if (down(key::s, key::down_arrow))
      c.move.z = -1.0f;
    if (down(key::d, key::right_arrow))
      c.move.x = 1.0f;
    else if (down(key::a, key::left_arrow))
      c.move.x = -1.0f;
    if (down(key::e, key::del))
      c.move.y = 1.0f;
    else if (down(key::q, key::page_down))
      c.move.y = -1.0f;
  }
  // Mouse motion is already this frame's distance, so no frame time enters: 30 pixels give 3
  // degrees.
  if (in::mouse_present()) c.look = in::mouse_delta() * gameplay_camera::c_mouse_look_scale;
}

void read_touch_layout(const gameplay_camera& cam, player_command& c) {
  if (cam.c_joystickCom) {
    c.move.x = clamp1(cam.c_joystickCom->m_direction.x);
    c.move.z = clamp1(cam.c_joystickCom->m_direction.y);
  }
  if (cam.c_downBtn && cam.c_downBtn->m_is_pressed) c.move.y = -1.0f;
  // Tested last, so up wins when both buttons are held.
  if (cam.c_upBtn && cam.c_upBtn->m_is_pressed) c.move.y = 1.0f;
  if (cam.c_inputSlideImage) c.look = cam.c_inputSlideImage->look_delta();
  // The fire button's own finger may look too (one pointer holding and pulling).
  c.look += touch_fire_state::s_look;
}

void read_requests(player_command& c) {
  if (in::gamepad_connected()) {
    c.pause = in::gamepad_button_down(in::pad_button::start) || in::gamepad_button_down(in::pad_button::select);
    if (in::gamepad_button_down(in::pad_button::east))
      c.instrument_step = 1;
    else if (in::gamepad_button_down(in::pad_button::west))
      c.instrument_step = -1;
    // With a gamepad connected, the keyboard's and mouse's requests are not read at all.
    return;
  }
  if (in::keyboard_present()) {
    c.pause = in::get_key_down(in::key::escape);
    // Each instrument's number key takes it up; a number no instrument has puts it away.
    for (char digit = '0'; digit <= '9'; ++digit) {
      // Needs the enum's digit keys to run consecutively from alpha0.
      if (!in::get_key_down(static_cast<in::key>(static_cast<int>(in::key::alpha0) + (digit - '0')))) continue;
      int id = c_empty_hand;
      for (const auto& r : k_instruments)
        if (r.key == digit) id = r.id;
      // One bit per instrument id, so two digits pressed in the same frame are both kept; id 3
      // sets the value 8. Ids must stay within 0..31 for the shift.
      c.instrument_keys |= 1u << id;
    }
  }
  if (in::mouse_present()) {
    const float wheel = in::mouse_scroll().y;
    if (wheel > 0.0f) c.instrument_step = 1;
    if (wheel < 0.0f) c.instrument_step = -1;
  }
}
}  // namespace

player_command player_input::read() {
  player_command c;
  const auto* cam = gameplay_camera::get();
  if (cam && cam->b_useMobile)
    read_touch_layout(*cam, c);
  else if (in::gamepad_connected())
    read_gamepad(c);
  else
    read_keyboard_and_mouse(c);

  const bool mouse_fire = in::mouse_present() && in::get_mouse_button(0);
  const bool trigger_fire = in::gamepad_connected() && in::gamepad_axis(in::pad_axis::right_trigger) > 0.0f;
  // The touch layout is hidden under the desktop controls, so its button cannot be held then.
  c.fire = desktop_controls::take_fire() ? mouse_fire || trigger_fire : touch_fire_state::s_is_pressed;
  // Unlike c.fire, this does not look at the touch button, and a connected gamepad silences the
  // mouse here.
  c.device_fire = in::gamepad_connected() ? trigger_fire : mouse_fire;
  read_requests(c);
  return c;
}

void player_input::begin_frame() { player_command::set_current(read()); }

// Replaces the last command with a default-built one, so that no input read earlier outlives the
// subsystem.
void player_input::shutdown() { player_command::set_current({}); }

}  // namespace pellimor
