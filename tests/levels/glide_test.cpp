// Holding forward through every gameplay step with the look left alone, from its entry: the
// endoscope glides along the wall and over the folds, turns with the bends, and reaches the
// step's end (its end trigger, or the end of the way in a blind chamber) in bounded time: at
// most half as long again as the way takes at full speed, and never held still for long.
#include <cstdio>

#include <gtest/gtest.h>

#include "autoplay/autopilot_route.hpp"
#include "flow/level_controller.hpp"
#include "frame/help_lib.hpp"
#include "frame/level_sequence.hpp"
#include "levels/step_entry.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/app/launch_options.hpp"
#include "platform/input/input.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/world.hpp"
#include "view/gameplay_camera.hpp"

namespace {

namespace help_lib = pellimor::help_lib;

std::vector<std::string> glide_steps() {
  std::vector<std::string> out;
  for (const auto& entry : help_lib::level_sequence())
    if (!entry.gameplay_scene.empty()) out.push_back(entry.gameplay_scene);
  return out;
}

class glide : public ::testing::TestWithParam<std::string> {
 protected:
  void TearDown() override {
    auto launch = engine::current_launch();
    launch.extra.erase("--gameplay-scene");
    launch.extra.erase("--desktop-controls");
    engine::set_current_launch(launch);
  }
};

TEST_P(glide, forward_alone_reaches_the_end_of_the_way) {
  engine::headless_world w{{.frame_time = 1.0 / 30.0}};
  auto launch = engine::current_launch();
  launch.extra["--gameplay-scene"] = GetParam();
  launch.extra["--desktop-controls"] = "";
  engine::set_current_launch(launch);
  auto* lc = test::play_step(w);
  ASSERT_NE(lc, nullptr) << "the step never came to play";
  pellimor::autopilot_route route;
  ASSERT_TRUE(route.read_from_scene());
  auto* cam = pellimor::gameplay_camera::get();
  ASSERT_NE(cam, nullptr);
  engine::input::control::key_event(engine::input::key::w, true);
  float s = route.project(cam->transform().position());
  const float limit = route.length() / pellimor::gameplay_camera::c_speed * 1.5f + 10.0f;
  float t = 0.0f, last_s = s, still = 0.0f, longest_still = 0.0f;
  while (t < limit && s < route.length() - 3.0f && lc->game_state() != pellimor::level_controller::c_fade_out_state) {
    w.step(15);
    t += 0.5f;
    s = route.project(cam->transform().position(), s, 4.0f);
    if (s - last_s < 0.1f) still += 0.5f; else still = 0.0f;
    longest_still = std::max(longest_still, still);
    last_s = s;
  }
  engine::input::control::key_event(engine::input::key::w, false);
  std::printf("%s: %.1f of %.1f units in %.1f s, longest stop %.1f s\n", GetParam().c_str(), s, route.length(), t,
              longest_still);
  EXPECT_TRUE(s >= route.length() - 3.0f || lc->game_state() == pellimor::level_controller::c_fade_out_state)
      << "held at " << s << " of " << route.length() << " after " << t << " s";
  EXPECT_LE(longest_still, 3.0f);
}

INSTANTIATE_TEST_SUITE_P(sequence, glide, ::testing::ValuesIn(glide_steps()),
                         [](const auto& param_info) { return param_info.param; });

}  // namespace
