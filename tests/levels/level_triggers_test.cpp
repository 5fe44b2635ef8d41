// The two triggers that close a step: the transition trigger ends it through the level
// controller; the exit trigger only fades the screen out.
#include <gtest/gtest.h>

#include "flow/level_controller.hpp"
#include "frame/help_lib.hpp"
#include "frame/physics_layers.hpp"
#include "menus/fade_to_black_graphic.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/app/launch_options.hpp"
#include "platform/io/resources.hpp"
#include "platform/scene/world.hpp"
#include "story/level_exit_trigger.hpp"

namespace {

using nlohmann::json;
using pellimor::level_controller;

// The box is wide across x and y but thin along z, so volumes placed 10 units apart on the axis
// stay separate and the probe can be in one without touching the other.
json volume(const std::string& name, float z, const std::string& type) {
  // The exit trigger leaves its layer to the scene: the one the endoscope reaches.
  return {{"name", name},
          {"layer", pellimor::physics_layers::tutorial_trigger()},
          {"position", {0, 0, z}},
          {"components", {{{"type", "box_collider"}, {"m_is_trigger", true}, {"m_size", {4, 4, 1}}}, {{"type", type}}}}};
}

// Each test gets a fresh world with the two volumes at z 0 and 10, a fade and a kinematic probe on
// the camera layer waiting at z -10. The tests act by moving the probe, then read the level
// controller's state and the fade.
class closing_triggers : public ::testing::Test {
 protected:
  engine::headless_world w{{.frame_time = 0.02}};
  std::vector<std::filesystem::path> roots;

  void SetUp() override {
    // Saved before the test root goes in front, because TearDown puts back exactly this list.
    roots = engine::resources::roots();
    engine::resources::add_root_front(PELLIMOR_TEST_DATA "/assets");
    auto launch = engine::current_launch();
    // The step is named before the base scene loads, as the controller reaches play only once that
    // step's scene is in.
    launch.extra["--gameplay-scene"] = "levels_test_step";
    engine::set_current_launch(launch);
    json objects = json::array({
        {{"name", "persistent_data"}, {"components", {{{"type", "persistent_data"}}}}},
        {{"name", "language_strings"}, {"components", {{{"type", "language_strings"}}}}},
        {{"name", "music_player"}, {"components", {{{"type", "music_player"}}}}},
        {{"name", "2d_camera"}, {"layer", 5}, {"components", {{{"type", "camera"}, {"m_orthographic", true}}}}},
        {{"name", "fade_to_black"}, {"template", "gameobjects/menus/fade_to_black"}},
        {{"name", "probe"},
         {"layer", pellimor::physics_layers::camera()},
         {"position", {0, 0, -10}},
         {"components",
          {{{"type", "rigid_body"}, {"m_is_kinematic", true}, {"m_use_gravity", false}},
           {{"type", "sphere_collider"}, {"m_radius", 0.3}}}}},
        volume("step_end", 0, "level_transition_trigger"),
        volume("fade_out", 10, "level_exit_trigger"),
        {{"name", "level_controller"}, {"components", {{{"type", "level_controller"}}}}},
    });
    w.load_scene_json({{"objects", objects}}, "levels_test_base");
    // No fade from black here: the controller plays once the step's scene is in.
    for (int i = 0; i < 20 && level_controller::get()->game_state() != level_controller::c_play_state; ++i) w.step();
    // The wait above lasts at most 20 frames, 0.4 s. A fatal failure here keeps the test body from
    // running against a controller that is not in play.
    ASSERT_EQ(level_controller::get()->game_state(), level_controller::c_play_state);
  }
  // The roots and the launch options are process-wide and outlive this world, so both are put back
  // for the tests that follow.
  void TearDown() override {
    engine::resources::set_roots(roots);
    auto launch = engine::current_launch();
    launch.extra.erase("--gameplay-scene");
    engine::set_current_launch(launch);
  }
  // Sets the position outright instead of travelling, so a move from -10 to 10 does not enter the
  // volume at 0 on the way. The two frames let the physics notice the contact and the trigger
  // answer it.
  void probe_to(float z) {
    engine::world::instance().find("/probe")->transform().set_position({0, 0, z});
    w.step(2);
  }
  engine::scene_object& obj(const char* path) { return *engine::world::instance().find(path); }
};

TEST_F(closing_triggers, both_wait_on_the_trigger_layer_with_trigger_colliders) {
  EXPECT_EQ(obj("/step_end").layer(), pellimor::physics_layers::tutorial_trigger());
  EXPECT_FALSE(obj("/fade_out").get_component<pellimor::level_exit_trigger>()->m_used);
}

TEST_F(closing_triggers, entering_the_transition_trigger_ends_the_step) {
  auto* lc = level_controller::get();
  ASSERT_NE(lc, nullptr);
  EXPECT_NE(lc->game_state(), level_controller::c_fade_out_state);
  probe_to(0);
  EXPECT_EQ(lc->game_state(), level_controller::c_fade_out_state);
  auto* fade = pellimor::fade_to_black_graphic::get();
  EXPECT_TRUE(fade->game_object().active_self());
  EXPECT_FLOAT_EQ(fade->m_fade_time, level_controller::c_fade_out_time);
}

TEST_F(closing_triggers, the_exit_trigger_fades_to_black_in_three_seconds_and_ends_nothing) {
  auto* lc = level_controller::get();
  const int state = lc->game_state();
  auto* fade = pellimor::fade_to_black_graphic::get();
  ASSERT_FALSE(fade->game_object().active_self());
  probe_to(10);
  EXPECT_TRUE(fade->game_object().active_self());
  EXPECT_FLOAT_EQ(fade->m_fade_time, 3.0f);
  // volume() put this object on the tutorial_trigger layer, so the change shows that the trigger
  // moved it once it had fired.
  EXPECT_EQ(obj("/fade_out").layer(), pellimor::physics_layers::ignore_raycast());
  EXPECT_EQ(lc->game_state(), state);
  // 3.1 s is 155 frames, just past the 3 s fade, so a change of state at the end of the fade would
  // show as well.
  w.step_seconds(3.1);
  EXPECT_TRUE(fade->m_is_finished);
  EXPECT_EQ(lc->game_state(), state) << "the scene must end the step by other means";
}

}  // namespace
