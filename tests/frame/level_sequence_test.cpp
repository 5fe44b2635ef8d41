#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/clip_names.hpp"
#include "frame/help_lib.hpp"
#include "frame/level_sequence.hpp"
#include "frame/persistent_data.hpp"
#include "platform/app/headless_world.hpp"

namespace help_lib = pellimor::help_lib;
using V = std::vector<std::string>;

TEST(level_sequence, five_levels_of_intro_three_steps_and_outro) {
  const auto& seq = help_lib::s_level_sequence;
  ASSERT_EQ(seq.size(), 26u);
  EXPECT_EQ(seq[0], (V{"level_intro_outro_scene", "0"}));
  for (int level = 0; level < 5; ++level) {
    const std::string l = std::to_string(level);
    const std::size_t first = 1 + 5 * static_cast<std::size_t>(level);
    EXPECT_EQ(seq[first], (V{"level_intro_scene", l}));
    for (int step = 0; step < 3; ++step) {
      const std::string scene = "level_" + std::to_string(level + 1) + "_" + std::to_string(step + 1) + "_scene";
      EXPECT_EQ(seq[first + 1 + static_cast<std::size_t>(step)], (V{"level_base_scene", scene, l}));
    }
    if (level < 4) {
      EXPECT_EQ(seq[first + 4], (V{"level_intro_outro_scene", l}));
    }
  }
  EXPECT_EQ(seq[25], (V{"final_scene"}));
}

TEST(level_sequence, entry_follows_the_saved_position) {
  engine::headless_world w;
  auto* pd = w.create("progress").add_component<pellimor::persistent_data>();
  pd->m_seq = 7;
  EXPECT_EQ(help_lib::get_level_sequence(), (V{"level_base_scene", "level_2_1_scene", "1"}));
  pd->m_seq = 25;
  EXPECT_EQ(help_lib::get_level_sequence(), (V{"final_scene"}));
  pd->m_seq = 40;  // never resumed from: the start of the play-through
  EXPECT_EQ(help_lib::get_level_sequence(), help_lib::s_level_sequence[0]);
}

TEST(clip_tables, patients_by_level_and_creature_clips_by_position) {
  ASSERT_EQ(help_lib::s_patient_clips.size(), 5u);
  EXPECT_EQ(help_lib::s_patient_clips[0], &help_lib::s_old_lady_clips);
  EXPECT_EQ(help_lib::s_patient_clips[3], &help_lib::s_tubby_clips);
  EXPECT_EQ(help_lib::s_patient_clips[4]->back(), "funny_man_talk_0_anim_clip");
  EXPECT_EQ(help_lib::s_doctor_clips[3], "doctor_talk_0_anim_clip");
  ASSERT_EQ(help_lib::s_clown_clips.size(), 10u);
  EXPECT_EQ(help_lib::s_clown_clips[5], "funny_anim_retreat_pain");
  EXPECT_EQ(help_lib::s_clown_clips[9], "funny_anim_death");
}
