/*
 * Checks how the fire button's state becomes pressed, held and released edges, and which device
 * supplies it. The edge tests set the player command directly and poll; each poll compares the
 * command with the state remembered from the previous poll, so every call moves that memory on.
 * The last test injects device input and reads it through player_input instead.
 */
#include <gtest/gtest.h>

#include "frame/player_command.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/input/input.hpp"
#include "view/touch_fire_state.hpp"
#include "view/player_input.hpp"
#include "view/view_lib.hpp"

using pellimor::player_command;
using pellimor::view_lib;

namespace {

struct edges {
  bool pressed, held, released;
  // Lets EXPECT_EQ compare all three flags at once, so an unexpected extra flag fails too.
  bool operator==(const edges&) const = default;
};
// Not a pure read: a second call with the same command gives held where the first gave pressed.
edges poll() {
  edges e{};
  view_lib::get_fire_button_input(e.pressed, e.held, e.released);
  return e;
}
void fire(bool held) {
  player_command c;
  c.fire = held;
  player_command::set_current(c);
}

struct fire_button_input : ::testing::Test {
  void SetUp() override {
    // Both are statics; a value left by an earlier test would turn the first poll's press into a
    // hold.
    pellimor::touch_fire_state::s_is_pressed = false;
    view_lib::s_fire_button_held = false;
  }
  void TearDown() override { player_command::set_current({}); }
};

TEST_F(fire_button_input, three_frames_held_then_released) {
  const bool held[] = {true, true, true, false, false};
  // Pressed and held exclude each other: the first poll of a hold reports only pressed, the
  // following ones only held.
  const edges want[] = {{true, false, false}, {false, true, false}, {false, true, false},
                        {false, false, true}, {false, false, false}};
  for (int frame = 0; frame < 5; ++frame) {
    fire(held[frame]);
    EXPECT_EQ(poll(), want[frame]) << "frame " << frame + 1;
  }
}

TEST_F(fire_button_input, a_tap_of_one_frame_gives_pressed_then_released) {
  fire(true);
  EXPECT_EQ(poll(), (edges{true, false, false}));
  fire(false);
  EXPECT_EQ(poll(), (edges{false, false, true}));
}

TEST_F(fire_button_input, the_edges_are_since_the_last_call_not_the_last_frame) {
  // The instrument in hand does not run during a switch or a panel: a hold that ended and a new
  // one that began meanwhile are a release, then a press, when it runs again.
  fire(true);
  EXPECT_EQ(poll(), (edges{true, false, false}));
  fire(false);
  // No poll came between these two commands, so the next one finds fire on before and on now.
  fire(true);
  EXPECT_EQ(poll(), (edges{false, true, false})) << "a release unseen is not one";
  fire(false);
  EXPECT_EQ(poll(), (edges{false, false, true}));
}

TEST_F(fire_button_input, the_devices_fire_is_the_trigger_beside_a_gamepad_else_the_mouse) {
  engine::headless_world w;
  namespace ctl = engine::input::control;
  // Reads the devices afresh at each call, so no world step is needed between the changes below.
  auto device_fire = [] { return pellimor::player_input::read().device_fire; };
  ctl::mouse_button(0, true);
  EXPECT_TRUE(device_fire());
  EXPECT_FALSE(pellimor::player_input::read().fire) << "the touch layout's fire is its button";
  ctl::pad_connected(true);
  EXPECT_FALSE(device_fire()) << "the mouse is ignored beside a gamepad";
  ctl::pad_axis_value(engine::input::pad_axis::right_trigger, 0.3f);
  EXPECT_TRUE(device_fire());
  ctl::set_devices(true, false, true);
  // The mouse button was never released; fire ends because its device is gone as well.
  ctl::pad_connected(false);
  EXPECT_FALSE(device_fire()) << "no gamepad and no mouse";
  pellimor::touch_fire_state::s_is_pressed = true;
  EXPECT_TRUE(pellimor::player_input::read().fire);
}

}  // namespace
