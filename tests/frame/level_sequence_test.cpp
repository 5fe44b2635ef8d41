/*
 * Checks the list of scenes that makes up a play-through, the lookup of the entry for the saved
 * position, the parser's errors and the tables of clip names. The first two tests use the list
 * that level_sequence() returns, while the parser test feeds its own JSON text to
 * parse_level_sequence. The lookup takes its position from m_seq of the persistent_data component,
 * so that test first creates a world and the component.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "frame/clip_names.hpp"
#include "frame/help_lib.hpp"
#include "frame/level_sequence.hpp"
#include "frame/persistent_data.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/scene/data_error.hpp"

namespace help_lib = pellimor::help_lib;
using pellimor::sequence_entry;

TEST(level_sequence, five_levels_of_intro_three_steps_and_outro) {
  const auto& seq = help_lib::level_sequence();
  ASSERT_EQ(seq.size(), 26u);
  EXPECT_EQ(seq[0], (sequence_entry{"level_intro_outro_scene", "", 0}));
  // After the opening entry each level owns five slots, so level index 1 starts at 1 + 5 * 1 = 6.
  // Its first step is then entry 7, "level_2_1_scene": scene names count levels and steps from 1,
  // the level member from 0.
  for (int level = 0; level < 5; ++level) {
    const std::size_t first = 1 + 5 * static_cast<std::size_t>(level);
    EXPECT_EQ(seq[first], (sequence_entry{"level_intro_scene", "", level}));
    for (int step = 0; step < 3; ++step) {
      const std::string scene = "level_" + std::to_string(level + 1) + "_" + std::to_string(step + 1) + "_scene";
      EXPECT_EQ(seq[first + 1 + static_cast<std::size_t>(step)], (sequence_entry{"level_base_scene", scene, level}));
    }
    // The last level has no outro. Its slot, 21 + 4 = 25, holds the final scene instead, which
    // belongs to no level and so carries -1.
    if (level < 4) {
      EXPECT_EQ(seq[first + 4], (sequence_entry{"level_intro_outro_scene", "", level}));
    }
  }
  EXPECT_EQ(seq[25], (sequence_entry{"final_scene", "", -1}));
}

TEST(level_sequence, entry_follows_the_saved_position) {
  engine::headless_world w;
  auto* pd = w.create("progress").add_component<pellimor::persistent_data>();
  pd->m_seq = 7;
  EXPECT_EQ(help_lib::get_level_sequence(), (sequence_entry{"level_base_scene", "level_2_1_scene", 1}));
  pd->m_seq = 25;
  EXPECT_EQ(help_lib::get_level_sequence(), (sequence_entry{"final_scene", "", -1}));
  pd->m_seq = 40;  // never resumed from: the start of the play-through
  EXPECT_EQ(help_lib::get_level_sequence(), help_lib::level_sequence()[0]);
}

TEST(level_sequence, a_malformed_file_is_a_data_error_naming_the_file_and_the_place) {
  struct bad_case {
    const char* text;
    const char* where;
  };
  // Levels in the file run from 1 to 5, so 0 and 6 lie just outside. 4294967297 is 2^32 + 1 and
  // would pass as 1 if it were cut to 32 bits before the range check. Unknown members such as
  // "order" and "patient" are errors too.
  const bad_case cases[] = {
      {R"([])", "the file"},
      {R"({"sequence": []})", "sequence"},
      {R"({"sequence": [{"scene": "a"}], "order": 1})", "order"},
      {R"({"sequence": [{"scene": "a"}, 3]})", "sequence[1]"},
      {R"({"sequence": [{"level": 1}]})", "sequence[0].scene"},
      {R"({"sequence": [{"scene": ""}]})", "sequence[0].scene"},
      {R"({"sequence": [{"scene": "a", "gameplay_scene": 7}]})", "sequence[0].gameplay_scene"},
      {R"({"sequence": [{"scene": "a", "level": 0}]})", "sequence[0].level"},
      {R"({"sequence": [{"scene": "a", "level": 6}]})", "sequence[0].level"},
      {R"({"sequence": [{"scene": "a", "level": 4294967297}]})", "sequence[0].level"},
      {R"({"sequence": [{"scene": "a", "level": 1.5}]})", "sequence[0].level"},
      {R"({"sequence": [{"scene": "a", "patient": 2}]})", "sequence[0].patient"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    try {
      help_lib::parse_level_sequence(nlohmann::json::parse(c.text), "seq.json");
      // Reached only if nothing was thrown. ADD_FAILURE records that and lets the remaining cases
      // run.
      ADD_FAILURE() << "accepted";
    } catch (const engine::data_error& e) {
      EXPECT_NE(std::string(e.what()).find(std::string("seq.json: ") + c.where), std::string::npos) << e.what();
    }
  }
  // A "_" member is let through both at the top and inside an entry, unlike other unknown names.
  // The file's level 5 comes out as 4.
  const auto ok = help_lib::parse_level_sequence(
      nlohmann::json::parse(R"({"_": "notes", "sequence": [{"scene": "s", "gameplay_scene": "g", "level": 5, "_": "x"}]})"),
      "seq.json");
  EXPECT_EQ(ok, (std::vector<sequence_entry>{{"s", "g", 4}}));
}

TEST(clip_tables, patients_by_level_and_creature_clips_by_position) {
  ASSERT_EQ(help_lib::s_patient_clips.size(), 5u);
  // The table holds pointers to the clip lists, so these two checks compare addresses, not the
  // names inside.
  EXPECT_EQ(help_lib::s_patient_clips[0], &help_lib::s_old_lady_clips);
  EXPECT_EQ(help_lib::s_patient_clips[3], &help_lib::s_tubby_clips);
  EXPECT_EQ(help_lib::s_patient_clips[4]->back(), "funny_man_talk_0_anim_clip");
  EXPECT_EQ(help_lib::s_doctor_clips[3], "doctor_talk_0_anim_clip");
  ASSERT_EQ(help_lib::s_clown_clips.size(), 10u);
  EXPECT_EQ(help_lib::s_clown_clips[5], "funny_anim_retreat_pain");
  EXPECT_EQ(help_lib::s_clown_clips[9], "funny_anim_death");
}
