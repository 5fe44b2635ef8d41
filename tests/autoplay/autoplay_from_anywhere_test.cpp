// The autopilot finishes a step from wherever along its way the endoscope enters it (a soak's
// monkey hands the controls over anywhere): every gameplay step, entered a third and two thirds
// of the way along (--level-start), is played to its end and the record moves on. The chase
// (5-2) is entered past its set piece instead of a third of the way: between the trigger at 11
// that sends the monster and its bite at 17 to 27 it stands waiting in the tube, a place no
// player can reach.
#include <gtest/gtest.h>

#include "autoplay/autoplay_run.hpp"

namespace {

struct entry {
  int position;        // of the step in the level sequence
  const char* scene;
  float length;        // of its way, in units
  bool last_of_level;  // a dialogue follows, through the loading screen
  float first = 0.33f;  // the share of the way of the first entry
};

const entry k_steps[] = {
    {2, "level_1_1_scene", 54.0f, false},   {3, "level_1_2_scene", 73.0f, false},  {4, "level_1_3_scene", 75.5f, true},
    {7, "level_2_1_scene", 82.5f, false},   {8, "level_2_2_scene", 106.5f, false}, {9, "level_2_3_scene", 83.5f, true},
    {12, "level_3_1_scene", 79.0f, false},  {13, "level_3_2_scene", 98.0f, false}, {14, "level_3_3_scene", 90.0f, true},
    {17, "level_4_1_scene", 70.0f, false},  {18, "level_4_2_scene", 74.0f, false}, {19, "level_4_3_scene", 74.5f, true},
    {22, "level_5_1_scene", 69.0f, false},  {23, "level_5_2_scene", 76.0f, false, 0.45f}, {24, "level_5_3_scene", 74.0f, true},
};

struct start_case {
  entry step;
  float share;  // of the way along
};

class autoplay_from_anywhere : public ::testing::TestWithParam<start_case> {};

TEST_P(autoplay_from_anywhere, the_autopilot_finishes_the_step) {
  const auto& [step, share] = GetParam();
  const int at = static_cast<int>(step.length * share);
  autoplay_run::run run(std::string(step.scene) + "_" + std::to_string(at));
  const auto r = run.play_from(step.position, step.last_of_level ? "loading_screen_scene" : "level_base_scene:2", 16000,
                               "--level-start " + std::to_string(at));
  ASSERT_EQ(r.exit_code, 0) << r.log;
  ASSERT_GE(r.steps.size(), 1u) << step.scene << " from " << at << " did not finish within the budget";
  EXPECT_EQ(r.steps[0].scene, step.scene);
  std::printf("%s from %d: %ld frames, %.1f s\n", step.scene, at, r.steps[0].frames, r.steps[0].seconds);
  ASSERT_FALSE(r.progress.is_discarded());
  EXPECT_EQ(r.progress["seq"], step.position + 1);
}

std::vector<start_case> start_cases() {
  std::vector<start_case> out;
  for (const auto& s : k_steps)
    for (float share : {s.first, 0.67f}) out.push_back({s, share});
  return out;
}

INSTANTIATE_TEST_SUITE_P(steps, autoplay_from_anywhere, ::testing::ValuesIn(start_cases()), [](const auto& param_info) {
  return std::string(param_info.param.step.scene) + "_from_" +
         std::to_string(static_cast<int>(param_info.param.step.length * param_info.param.share));
});

}  // namespace
