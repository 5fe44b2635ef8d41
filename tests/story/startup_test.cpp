// The two opening scenes: the logo's fade and hold, and the flight to the colon's exterior.
#include <gtest/gtest.h>

#include "audio/colon_ext_blood_splat_soundfx.hpp"
#include "flow/colon_ext_controller.hpp"
#include "flow/startup_controller.hpp"
#include "frame/help_lib.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/graphic.hpp"
#include "story_world.hpp"

namespace {

namespace help_lib = pellimor::help_lib;
using story_test::story_world;

// Times the two opening scenes with checks just before and just after each change. The logo scene
// fades its picture in, holds it and loads the exterior; there the camera flies towards the colon
// while the splat sounds rise, and a key or the end of the flight starts a closing wait before the
// menu. Placeholders stand in for the next scene in both cases. The clocks start with the first
// frame, so a step or key press before a wait counts in the sums.
TEST(startup, the_logo_fades_in_for_one_and_a_half_seconds_and_holds_two_and_a_half) {
  story_world s(0.05);
  s.placeholder_scene("colon_ext_scene");
  s.load("startup_scene");
  auto* controller = help_lib::find_object<pellimor::startup_controller>();
  ASSERT_NE(controller, nullptr);
  ASSERT_NE(controller->m_logo, nullptr);
  EXPECT_FLOAT_EQ(controller->m_logo->get_color().a, 0.0f);

  s.step();  // the first frame: the fade starts here
  s.step_seconds(0.75);
  EXPECT_NEAR(controller->m_logo->get_color().a, 0.5f, 0.02f);
  // Only the alpha fades; the colour itself stays at full.
  EXPECT_EQ(controller->m_logo->get_color().r, 1.0f);
  EXPECT_EQ(controller->m_state, pellimor::startup_controller::c_state_fading_in);
  s.step_seconds(0.8);
  EXPECT_EQ(controller->m_state, pellimor::startup_controller::c_state_holding);
  EXPECT_FLOAT_EQ(controller->m_logo->get_color().a, 1.0f);

  // 0.75, 0.8 and 2.35 s add up to 3.9 s, just short of the 1.5 s fade plus 2.5 s hold; the next
  // 0.15 s passes 4.0 s.
  s.step_seconds(2.35);  // 3.9 s in
  EXPECT_EQ(s.active_scene(), "startup_scene");
  s.step_seconds(0.15);
  EXPECT_EQ(s.active_scene(), "colon_ext_scene");
}

struct exterior : ::testing::Test {
  story_world s{0.05};
  pellimor::colon_ext_controller* controller = nullptr;
  engine::transform* cam = nullptr;
  void SetUp() override {
    s.placeholder_scene("main_menu_scene");
    s.load("colon_ext_scene");
    controller = help_lib::find_object<pellimor::colon_ext_controller>();
    ASSERT_NE(controller, nullptr);
    cam = controller->m_camera_transform;
    ASSERT_NE(cam, nullptr);
    ASSERT_NE(controller->m_soundfx, nullptr);
  }
};

TEST_F(exterior, a_skip_on_the_first_frame_still_waits_five_seconds_for_the_menu) {
  EXPECT_FLOAT_EQ(cam->position().z, -3.5f);
  const float y = cam->position().y;
  // Nothing has been stepped since the load, so the key arrives in the scene's very first frame.
  s.press_key(engine::input::key::space);
  EXPECT_EQ(controller->m_cam_move_state, pellimor::colon_ext_controller::c_state_ending);
  EXPECT_NEAR(cam->position().y, y + 10.0f, 1e-4f);
  EXPECT_FALSE(controller->m_soundfx->enabled());
  s.step_seconds(4.9);
  EXPECT_EQ(s.active_scene(), "colon_ext_scene");
  s.step_seconds(0.2);
  EXPECT_EQ(s.active_scene(), "main_menu_scene");
}

TEST_F(exterior, the_approach_takes_47_seconds_with_the_splats_rising_from_silence) {
  s.step();
  EXPECT_FLOAT_EQ(controller->m_soundfx->m_volume_mult, 0.0f);
  s.step_seconds(47.1 / 2);
  // Halfway from -3.5 to -1.0, with the volume at half too: position and volume both follow the
  // share of the 47.1 s gone by.
  EXPECT_NEAR(cam->position().z, -2.25f, 0.01f);
  EXPECT_NEAR(controller->m_soundfx->m_volume_mult, 0.5f, 0.01f);
  // Stops at 46.9 s, still approaching; the 0.3 s after it crosses 47.1 s.
  s.step_seconds(47.1 / 2 - 0.2);
  EXPECT_EQ(controller->m_cam_move_state, pellimor::colon_ext_controller::c_state_approaching);
  EXPECT_GT(controller->m_soundfx->m_volume_mult, 0.99f);
  s.step_seconds(0.3);
  EXPECT_EQ(controller->m_cam_move_state, pellimor::colon_ext_controller::c_state_ending);
  EXPECT_NEAR(cam->position().z, -1.0f, 1e-4f);
  s.step_seconds(5.1);
  EXPECT_EQ(s.active_scene(), "main_menu_scene");
}

TEST_F(exterior, the_splat_voices_are_quiet_until_the_controller_raises_them) {
  auto* fx = controller->m_soundfx;
  EXPECT_EQ(fx->m_audio_src.size(), 6u);
  EXPECT_GE(fx->m_timer, 0.3f);
  EXPECT_LE(fx->m_timer, 1.5f);
  fx->set_enabled(false);
  // Set while disabled, so that the 0 read below can only come from enabling; whoever enables the
  // sounds has to raise the volume again.
  fx->m_volume_mult = 0.7f;
  fx->set_enabled(true);
  EXPECT_EQ(fx->m_volume_mult, 0.0f) << "enabling starts silent";
}

}  // namespace
