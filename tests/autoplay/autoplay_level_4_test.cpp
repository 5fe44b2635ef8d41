// The tubby man's level played end to end by the real game under the autopilot, from the
// progress record at its first gameplay step to the loading screen before his outro: 4-1 and
// 4-2 end at their exits, 4-3 when the autopilot has cut the creature down and flushed its
// chunk; enough of his ailments are cleared for the good outcome.
#include <gtest/gtest.h>

#include "autoplay/autoplay_run.hpp"

namespace {

constexpr int c_first_step = 17;  // level_4_1_scene in the level sequence
constexpr int c_frame_budget = 36000;

TEST(autoplay_level_4, the_autopilot_plays_the_three_steps_down_to_the_creature_and_clears_enough_for_a_good_outcome) {
  autoplay_run::run run("level_4");
  const auto r = run.play_from(c_first_step, "loading_screen_scene", c_frame_budget);
  ASSERT_EQ(r.exit_code, 0) << r.log;
  ASSERT_NE(r.log.find("scene: loading_screen_scene"), std::string::npos) << "did not get through within the budget\n" << r.log;
  ASSERT_EQ(r.steps.size(), 3u) << r.log;
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string expected = "level_4_" + std::to_string(i + 1) + "_scene";
    EXPECT_EQ(r.steps[i].scene, expected);
    RecordProperty(expected + "_frames", std::to_string(r.steps[i].frames));
    RecordProperty(expected + "_seconds", std::to_string(r.steps[i].seconds));
    std::printf("%s: %ld frames, %.1f s\n", r.steps[i].scene.c_str(), r.steps[i].frames, r.steps[i].seconds);
  }

  ASSERT_FALSE(r.progress.is_discarded());
  EXPECT_EQ(r.progress["seq"], c_first_step + 3) << "the outro of level 4 comes next";
  const int cleared = r.progress["prog3"][0].get<int>(), total = r.progress["prog3"][1].get<int>();
  ASSERT_GT(total, 0);
  const double share = 100.0 * cleared / total;
  RecordProperty("level_4_cleared", std::to_string(cleared) + " of " + std::to_string(total));
  std::printf("level 4: %d of %d ailments cleared (%.1f %%)\n", cleared, total, share);
  EXPECT_GT(share, 71.0) << "a good outcome needs more than 71 %";
}

}  // namespace
