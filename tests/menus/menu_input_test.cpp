/*
 * Checks how one call of menu_input::read turns the keyboard, pad buttons and left stick into a
 * single menu code from 0 to 7, where 0 means nothing happened. Tests begin a frame, feed raw
 * events and then read. The caller owns the latch and passes it to each read; it keeps a held
 * stick from repeating its step.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "menus/menu_input.hpp"
#include "platform/input/input.hpp"

using pellimor::menu_input;
namespace ctl = engine::input::control;
using engine::input::key;
using engine::input::pad_axis;
using engine::input::pad_button;

namespace {

struct menu_input_fixture : ::testing::Test {
  bool latch = false;
  // Input state is global, so it is cleared before and after each test to keep held keys and pads
  // from leaking into the next.
  void SetUp() override {
    ctl::reset();
    ctl::set_devices(true, true, true);
  }
  void TearDown() override { ctl::reset(); }
  // A new frame with the given key pressed (and released again at the start of the next).
  void frame() { ctl::begin_frame(); }
  // The frame begins before the event, because beginning a frame ends the previous presses. The
  // key stays down until the test sends its release.
  void tap_key(key k) {
    frame();
    ctl::key_event(k, true);
  }
  void release_all_keys() {
    for (key k : {key::enter, key::down_arrow, key::up_arrow, key::left_arrow, key::backspace, key::right_arrow,
                  key::escape})
      ctl::key_event(k, false);
  }
  // Positive y is up: y = -0.9 reads as code 2, the same as the down arrow.
  void stick(float x, float y) {
    ctl::pad_axis_value(pad_axis::left_x, x);
    ctl::pad_axis_value(pad_axis::left_y, y);
  }
  void tap_button(pad_button b) {
    frame();
    ctl::pad_button_event(b, true);
  }
};

TEST_F(menu_input_fixture, keys_map_to_codes_only_in_the_frame_they_go_down) {
  const std::pair<key, int> table[] = {{key::enter, 1},     {key::down_arrow, 2}, {key::up_arrow, 3},
                                       {key::left_arrow, 4}, {key::backspace, 4},  {key::right_arrow, 5},
                                       {key::escape, 6},    {key::space, 0}};
  for (auto [k, code] : table) {
    tap_key(k);
    EXPECT_EQ(menu_input::read(latch, true), code) << engine::input::key_name(k);
    // The key is still down but was not pressed in this frame, so it gives nothing.
    frame();
    EXPECT_EQ(menu_input::read(latch, true), 0) << "held " << engine::input::key_name(k);
    ctl::key_event(k, false);
  }
}

TEST_F(menu_input_fixture, buttons_map_to_codes_and_start_only_for_the_pause_menu) {
  ctl::pad_connected(true);
  const std::pair<pad_button, int> table[] = {
      {pad_button::south, 1},     {pad_button::dpad_down, 2}, {pad_button::dpad_up, 3},
      {pad_button::dpad_left, 4}, {pad_button::west, 4},      {pad_button::dpad_right, 5},
      {pad_button::north, 6},     {pad_button::east, 6},      {pad_button::start, 7},
      {pad_button::select, 7},    {pad_button::left_shoulder, 0}};
  for (auto [b, code] : table) {
    tap_button(b);
    EXPECT_EQ(menu_input::read(latch, true), code);
    ctl::pad_button_event(b, false);
  }
  tap_button(pad_button::start);
  // With the second argument false, start is not reported, although the same press gave 7 above.
  EXPECT_EQ(menu_input::read(latch, false), 0);
}

TEST_F(menu_input_fixture, a_key_wins_over_a_button_in_the_same_frame) {
  ctl::pad_connected(true);
  frame();
  ctl::key_event(key::up_arrow, true);
  ctl::pad_button_event(pad_button::south, true);
  EXPECT_EQ(menu_input::read(latch, true), 3);
}

TEST_F(menu_input_fixture, without_a_keyboard_keys_are_not_read) {
  ctl::set_devices(false, true, true);
  ctl::pad_connected(true);
  tap_key(key::enter);
  // Enter would give 1 and would win over the button, so reading 2 shows that the key was skipped.
  ctl::pad_button_event(pad_button::dpad_down, true);
  EXPECT_EQ(menu_input::read(latch, true), 2);
  ctl::pad_connected(false);
  tap_key(key::enter);
  EXPECT_EQ(menu_input::read(latch, true), 0);
}

TEST_F(menu_input_fixture, holding_the_stick_gives_one_step_until_it_rests_or_turns_diagonal) {
  ctl::pad_connected(true);
  frame();
  stick(0.0f, -0.9f);
  EXPECT_EQ(menu_input::read(latch, true), 2);
  // The first read set the latch, and it stays set while the stick is held.
  for (int i = 0; i < 5; ++i) {
    frame();
    EXPECT_EQ(menu_input::read(latch, true), 0);
  }
  // A diagonal clears the latch without giving a code.
  frame();
  stick(0.6f, -0.6f);
  EXPECT_EQ(menu_input::read(latch, true), 0);
  EXPECT_FALSE(latch);
  frame();
  stick(0.0f, -0.9f);
  EXPECT_EQ(menu_input::read(latch, true), 2);
  // Turning straight to another axis while latched gives nothing.
  frame();
  stick(0.9f, 0.0f);
  EXPECT_EQ(menu_input::read(latch, true), 0);
  frame();
  stick(0.0f, 0.0f);
  EXPECT_EQ(menu_input::read(latch, true), 0);
  EXPECT_FALSE(latch);
}

TEST_F(menu_input_fixture, the_stick_counts_its_direction_not_how_far_it_is_pushed) {
  ctl::pad_connected(true);
  struct c { float x, y; int code; };
  // The larger share of the direction decides: (0.3, 0.1) has length 0.316 and points 0.95 to the
  // right, giving 5. (0.7, 0.71) is too close to a diagonal, and 0.000001 is too small to count as
  // a direction.
  const c table[] = {{0.0f, 0.01f, 3},  {-0.02f, 0.0f, 4}, {0.3f, 0.1f, 5},
                     {0.0f, 0.000001f, 0}, {0.7f, 0.71f, 0}};
  for (auto t : table) {
    frame();
    stick(0.0f, 0.0f);
    // Reading a centred stick clears the latch left by the previous row; without it the next row
    // would give 0.
    menu_input::read(latch, true);
    frame();
    stick(t.x, t.y);
    EXPECT_EQ(menu_input::read(latch, true), t.code) << t.x << "," << t.y;
  }
}

TEST_F(menu_input_fixture, a_stick_code_wins_over_the_buttons) {
  ctl::pad_connected(true);
  frame();
  stick(0.0f, 1.0f);
  ctl::pad_button_event(pad_button::south, true);
  EXPECT_EQ(menu_input::read(latch, true), 3);
}

}  // namespace
