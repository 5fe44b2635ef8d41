/*
 * Checks how a launch option switches the game between its touch layout and desktop devices. Each
 * test loads a small scene with or without the option, then injects mouse or gamepad input, steps
 * the world and reads fire from the current player command.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "frame/player_command.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/app/launch_options.hpp"
#include "platform/input/input.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "view/gameplay_camera.hpp"
#include "view/touch_fire_state.hpp"

namespace ctl = engine::input::control;
using pellimor::gameplay_camera;

namespace {

struct desktop_controls : ::testing::Test {
  engine::headless_world w{{.frame_time = 0.02}};
  // A static outlives the world, so a press left set would carry over into the next test.
  void TearDown() override { pellimor::touch_fire_state::s_is_pressed = false; }
  void load(bool desktop) {
    auto launch = engine::current_launch();
    if (desktop) launch.extra["--desktop-controls"] = "";
    // Set before the scene is loaded, so the option is already in place when its components start.
    // The scene itself sets b_useMobile to true; a false seen later was written by code.
    engine::set_current_launch(launch);
    w.load_scene_json(
        {{"objects",
          {{{"name", "touch_canvas"}},
           {{"name", "cam"},
            {"components", {{{"type", "camera"}}, {{"type", "rigid_body"}, {"m_use_gravity", false}},
                            {{"type", "gameplay_camera"}, {"b_useMobile", true}}}}},
           {{"name", "desktop"}, {"components", {{{"type", "desktop_controls"}, {"m_touch_layout", "/touch_canvas"}}}}}}}});
  }
  static bool fire() { return pellimor::player_command::current().fire; }
  bool touch_layout_shown() { return engine::world::instance().find("/touch_canvas")->active_self(); }
};

TEST_F(desktop_controls, the_option_hides_the_touch_layout_and_turns_the_endoscope_to_the_devices) {
  load(true);
  EXPECT_FALSE(touch_layout_shown());
  EXPECT_FALSE(gameplay_camera::get()->b_useMobile);

  // Fire comes from the left mouse button or the gamepad's right trigger.
  ctl::mouse_button(0, true);
  w.step();
  EXPECT_TRUE(fire());
  ctl::mouse_button(0, false);
  w.step();
  EXPECT_FALSE(fire());
  // The mouse button is up by now, so the fire seen next can only come from the trigger.
  ctl::pad_connected(true);
  ctl::pad_axis_value(engine::input::pad_axis::right_trigger, 0.6f);
  w.step();
  EXPECT_TRUE(fire());
  // The trigger is still at 0.6: losing the gamepad alone has to end the fire.
  ctl::pad_connected(false);
  w.step();
  EXPECT_FALSE(fire());
}

TEST_F(desktop_controls, without_the_option_the_phone_layout_stays) {
  load(false);
  EXPECT_TRUE(touch_layout_shown());
  EXPECT_TRUE(gameplay_camera::get()->b_useMobile);
  // The same press that fires in the test above.
  ctl::mouse_button(0, true);
  w.step();
  EXPECT_FALSE(fire()) << "on the phone layout only the fire button fires";
}

}  // namespace
