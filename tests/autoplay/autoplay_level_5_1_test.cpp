// The last patient played end to end by the real game under the autopilot, from the progress
// record at its first step. The autopilot comes up to the door, which swings open in front of
// it, goes through and leaves by the exit, survives the chase and kills the monster in its lair;
// a player who does as well has a good outcome: more than 71 % of the level's ailments cleared
// (the door, the monster passing through the chase and the worms it throws are not ailments).
#include <gtest/gtest.h>

#include "autoplay/autoplay_run.hpp"

namespace {

constexpr int c_level_5_1 = 22;  // level_5_1_scene in the level sequence

TEST(autoplay_level_5, the_autopilot_goes_through_the_door_and_clears_enough_of_the_level_for_a_good_outcome) {
  autoplay_run::run run("level_5_1");
  const auto r = run.play_from(c_level_5_1, "loading_screen_scene", 45000);
  ASSERT_EQ(r.exit_code, 0) << r.log;
  ASSERT_EQ(r.steps.size(), 3u) << "did not get through within the budget\n" << r.log;
  const char* expected[] = {"level_5_1_scene", "level_5_2_scene", "level_5_3_scene"};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(r.steps[i].scene, expected[i]);
    RecordProperty(expected[i] + std::string("_frames"), std::to_string(r.steps[i].frames));
    std::printf("%s: %ld frames, %.1f s (against the wall %.1f s)\n", r.steps[i].scene.c_str(), r.steps[i].frames,
                r.steps[i].seconds, r.steps[i].wall_seconds);
  }

  ASSERT_FALSE(r.progress.is_discarded());
  EXPECT_EQ(r.progress["seq"], c_level_5_1 + 3) << "the final scene comes next";
  const int cleared = r.progress["prog4"][0].get<int>(), total = r.progress["prog4"][1].get<int>();
  ASSERT_GT(total, 0);
  const double share = 100.0 * cleared / total;
  RecordProperty("level_5_cleared", std::to_string(cleared) + " of " + std::to_string(total));
  std::printf("level 5: %d of %d ailments cleared (%.1f %%)\n", cleared, total, share);
  EXPECT_GT(share, 71.0) << "a good outcome needs more than 71 %";
}

}  // namespace
