// The last two steps of level 5 played end to end by the real game under the autopilot, from
// the progress record at the chase to the loading screen after the fight. The monster charges,
// bites and flees; in its lair the autopilot burns out its eyes and its face, follows it from
// stand to stand and kills it; the record then stands at the final scene with the monster among
// level 5's cleared.
#include <gtest/gtest.h>

#include "autoplay/autoplay_run.hpp"

namespace {

constexpr int c_chase = 23;  // level_5_2_scene in the level sequence
constexpr int c_chase_frame_budget = 30000;

TEST(autoplay_level_5_monster, the_autopilot_survives_the_chase_and_kills_the_monster) {
  autoplay_run::run run("level_5_2_3");
  const auto r = run.play_from(c_chase, "loading_screen_scene", c_chase_frame_budget, "--autoplay-trace");
  ASSERT_EQ(r.exit_code, 0) << r.log;
  ASSERT_NE(r.log.find("scene: loading_screen_scene"), std::string::npos) << "did not get through within the budget";
  ASSERT_EQ(r.steps.size(), 2u) << r.log;
  const char* expected[] = {"level_5_2_scene", "level_5_3_scene"};
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(r.steps[i].scene, expected[i]);
    RecordProperty(expected[i] + std::string("_frames"), std::to_string(r.steps[i].frames));
    std::printf("%s: %ld frames, %.1f s\n", r.steps[i].scene.c_str(), r.steps[i].frames, r.steps[i].seconds);
  }
  // The chase's monster is never burned; the fight's is burned until it is gone.
  const auto fight = r.log.find("scene: level_5_3_scene");
  ASSERT_NE(fight, std::string::npos);
  EXPECT_EQ(r.log.substr(0, fight).find("burn funny"), std::string::npos);
  EXPECT_NE(r.log.find("done burn funny", fight), std::string::npos) << "the monster did not die";

  ASSERT_FALSE(r.progress.is_discarded());
  EXPECT_EQ(r.progress["seq"], c_chase + 2) << "the final scene comes next";
  const int cleared = r.progress["prog4"][0].get<int>(), total = r.progress["prog4"][1].get<int>();
  std::printf("level 5 (two steps): %d of %d ailments cleared\n", cleared, total);
  EXPECT_GT(total, 0);
  EXPECT_GE(cleared, 1);
  EXPECT_LE(cleared, total);
}

}  // namespace
