// The first step of the last patient played end to end by the real game under the autopilot,
// from the progress record at that step. The autopilot comes up to the door, which swings open
// in front of it, goes through and leaves by the exit; the record then stands at the second step.
#include <gtest/gtest.h>

#include "autoplay/autoplay_run.hpp"

namespace {

constexpr int c_level_5_1 = 22;  // level_5_1_scene in the level sequence

TEST(autoplay_level_5, the_autopilot_goes_through_the_door_and_out_of_the_first_step) {
  autoplay_run::run run("level_5_1");
  const auto r = run.play_from(c_level_5_1, "level_5_2_scene", 16000);
  ASSERT_EQ(r.exit_code, 0) << r.log;
  ASSERT_GE(r.steps.size(), 1u) << "did not get out within the budget\n" << r.log;
  EXPECT_EQ(r.steps[0].scene, "level_5_1_scene");
  RecordProperty("level_5_1_scene_frames", std::to_string(r.steps[0].frames));
  RecordProperty("level_5_1_scene_seconds", std::to_string(r.steps[0].seconds));
  std::printf("level_5_1_scene: %ld frames, %.1f s\n", r.steps[0].frames, r.steps[0].seconds);

  ASSERT_FALSE(r.progress.is_discarded());
  EXPECT_EQ(r.progress["seq"], c_level_5_1 + 1) << "the second step of the last patient comes next";
  EXPECT_GT(r.progress["prog4"][1].get<int>(), 0) << "the step's ailments were counted";
}

}  // namespace
