/*
 * Checks how the fire state is turned into per-frame edges, and how the simple query picks between
 * mouse and gamepad. The edge tests set the static flag by hand and poll once per simulated frame,
 * without a world; the last test drives emulated devices instead.
 */
#include <gtest/gtest.h>

#include "platform/app/headless_world.hpp"
#include "platform/input/input.hpp"
#include "view/my_global_data.hpp"
#include "view/view_lib.hpp"

using pellimor::view_lib;

namespace {

struct edges {
  bool pressed, held, released;
  bool operator==(const edges&) const = default;
};
// Each call counts as one frame, because the query compares the flag with the state kept from the
// call before; polling twice in a frame would lose an edge.
edges poll() {
  edges e{};
  view_lib::get_fire_button_input(e.pressed, e.held, e.released);
  return e;
}

struct fire_button_input : ::testing::Test {
  void SetUp() override {
    MyGlobalData::b_isPressed = false;
    // Clears that remembered state, or a test could begin with a stray release.
    view_lib::s_fire_button_held = false;
  }
};

TEST_F(fire_button_input, three_frames_held_then_released) {
  const bool touch[] = {true, true, true, false, false};
  const edges want[] = {{true, false, false}, {false, true, false}, {false, true, false},
                        {false, false, true}, {false, false, false}};
  for (int frame = 0; frame < 5; ++frame) {
    MyGlobalData::b_isPressed = touch[frame];
    EXPECT_EQ(poll(), want[frame]) << "frame " << frame + 1;
  }
}

TEST_F(fire_button_input, a_tap_of_one_frame_gives_pressed_then_released) {
  MyGlobalData::b_isPressed = true;
  EXPECT_EQ(poll(), (edges{true, false, false}));
  MyGlobalData::b_isPressed = false;
  EXPECT_EQ(poll(), (edges{false, false, true}));
}

TEST_F(fire_button_input, simple_form_reads_the_trigger_only_while_a_gamepad_is_connected) {
  engine::headless_world w;
  namespace ctl = engine::input::control;
  ctl::mouse_button(0, true);
  EXPECT_TRUE(view_lib::get_fire_button_input_simple());
  ctl::pad_connected(true);
  EXPECT_FALSE(view_lib::get_fire_button_input_simple()) << "the mouse is ignored beside a gamepad";
  ctl::pad_axis_value(engine::input::pad_axis::right_trigger, 0.3f);
  EXPECT_TRUE(view_lib::get_fire_button_input_simple());
  // Mouse button 0 is still down from above, so the false result comes from the missing device.
  ctl::set_devices(true, false, true);
  ctl::pad_connected(false);
  EXPECT_FALSE(view_lib::get_fire_button_input_simple()) << "no gamepad and no mouse";
}

}  // namespace
