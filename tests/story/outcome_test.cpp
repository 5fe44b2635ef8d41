// How a level went, the closing dialogues, and the final scene's ending and achievement.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "frame/achievements.hpp"
#include "frame/help_lib.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/store/store_client.hpp"
#include "platform/ui/text.hpp"
#include "settings/help_lib_settings.hpp"
#include "settings/language_strings.hpp"
#include "story/end_scene_controller.hpp"
#include "story/level_intro_outro_controller.hpp"
#include "story/level_outcome.hpp"
#include "story_world.hpp"

namespace {

namespace help_lib = pellimor::help_lib;
using pellimor::level_outcome;
using story_test::story_world;

// Checks how a level's cleared and total counts become an outcome, and how outcomes pick the
// closing dialogue, the achievement and the ending. The table tests compute alone. The outro
// fixture writes a save, loads the dialogue scene and taps through its lines on a 0.05 s frame;
// ending builds on it for the final scene and shares its tapping, text lookup and achievement
// check. The waits are sums of frame times, so a change to the frame time or to a scene's pauses
// shifts what the checks see.
TEST(outcome, good_only_above_71_percent_and_ultra_bad_below_zero) {
  struct row {
    int cleared, total, expected, total_after;
  };
  // The limit is strict: 71 of 100 is bad, while 5 of 7, about 71.4 percent, is good. A total of 0
  // is raised to 1, so 0 of 0 counts as 0 percent and 1 of 0 as 100. A cleared count of -1 is
  // ultra bad whatever the total.
  const row rows[] = {
      {71, 100, level_outcome::c_bad, 100}, {72, 100, level_outcome::c_good, 100},
      {5, 7, level_outcome::c_good, 7},     {5, 8, level_outcome::c_bad, 8},
      {0, 0, level_outcome::c_bad, 1},      {1, 1, level_outcome::c_good, 1},
      {1, 0, level_outcome::c_good, 1},     {-1, 6, level_outcome::c_ultra_bad, 6},
      {-1, 0, level_outcome::c_ultra_bad, 1}, {2, 6, level_outcome::c_bad, 6},
  };
  for (const auto& r : rows) {
    // A copy, because compute writes the raised total back into the array it is given; the second
    // check reads it there.
    std::array<int, 2> prog{r.cleared, r.total};
    EXPECT_EQ(level_outcome::compute(prog), r.expected) << r.cleared << " of " << r.total;
    EXPECT_EQ(prog[1], r.total_after);
  }
}

struct outro : ::testing::Test {
  story_world s{0.05};
  pellimor::level_intro_outro_controller* controller = nullptr;
  // Recorded store calls live outside the fixture, so without a reset one test's achievements
  // would show up in the next.
  void SetUp() override { engine::store::control::reset(); }
  void TearDown() override {
    help_lib::try_disconnect_store();
    engine::store::control::reset();
  }
  void open(int seq, const nlohmann::json& prog) {
    s.placeholder_scene("loading_screen_scene");
    s.write_progress(seq, prog);
    s.load("level_intro_outro_scene");
    controller = help_lib::find_object<pellimor::level_intro_outro_controller>();
    ASSERT_NE(controller, nullptr);
    // This frame counts towards the waits in the tests: 0.05 s here, 1.0 s, a tap's frame and 0.3
    // s make the 1.4 s of the first test.
    s.step();
  }
  // Takes a pointer to member so that a test can name any dialogue table and get its lines in the
  // language now in use.
  const std::vector<std::string>& table(pellimor::language_table pellimor::language_strings::*member) const {
    return (pellimor::language_strings::get()->*member)[help_lib::get_current_language()];
  }
  // Keeps tapping, four times a second, for as long as the lines take (2 s each at least);
  // taps that come too early are ignored.
  void play_through(std::size_t lines) {
    // Stops by time and not at the last line, so taps may go on after the dialogue has ended. Five
    // lines give 12.5 s, or 50 taps: each pass is 0.2 s plus the 0.05 s frame that tap runs.
    const double until = 1.5 + 2.2 * static_cast<double>(lines);
    for (double t = 0; t < until; t += 0.25) {
      s.tap();
      s.step_seconds(0.2);
    }
  }
  // Looks for the recorded call "set" followed by the id, so it tells that the game asked for the
  // achievement during this test.
  bool achieved(const std::string& id) const {
    const auto& c = engine::store::control::calls();
    return std::find(c.begin(), c.end(), "set " + id) != c.end();
  }
};

TEST_F(outro, nothing_happens_in_the_first_one_and_a_half_seconds) {
  open(0, {});
  s.step_seconds(1.0);
  s.tap();
  s.step_seconds(0.3);
  EXPECT_EQ(controller->m_text->get_text(), "") << "1.4 s in";
  s.step_seconds(0.2);
  const auto& opening = table(&pellimor::language_strings::m_new_game_intro);
  EXPECT_EQ(controller->m_text->get_text(), opening[0]) << "the pause before it ran during the wait";
  // The line came up about 1.5 s in and it is now 2.6 s, so it has been up for only some 1.1 s and
  // the tap is ignored.
  s.step_seconds(1.0);
  s.tap();
  EXPECT_EQ(controller->m_text->get_text(), opening[0]) << "each line stays 1.5 s";
}

TEST_F(outro, the_opening_story_moves_the_play_through_on_to_level_one) {
  open(0, {});
  play_through(table(&pellimor::language_strings::m_new_game_intro).size());
  EXPECT_EQ(s.active_scene(), "loading_screen_scene");
  EXPECT_EQ(s.read_progress()["seq"], 1);
}

TEST_F(outro, level_one_at_72_percent_closes_good_and_at_71_bad) {
  open(5, {{72, 100}});
  s.step_seconds(2.1);
  EXPECT_EQ(controller->m_text->get_text(), table(&pellimor::language_strings::m_lvl_1_outro_dialogue_good)[0]);
  // The second half has its own world and save and looks its controller up afresh; the fixture's
  // pointer belongs to the first load and is not used from here on.
  story_world other(0.05);
  other.placeholder_scene("loading_screen_scene");
  other.write_progress(5, {{71, 100}});
  other.load("level_intro_outro_scene");
  auto* bad = help_lib::find_object<pellimor::level_intro_outro_controller>();
  other.step_seconds(2.2);
  EXPECT_EQ(bad->m_text->get_text(), table(&pellimor::language_strings::m_lvl_1_outro_dialogue_bad)[0]);
}

TEST_F(outro, level_two_after_the_shell_closes_ultra_bad_and_unlocks_oops) {
  // The second pair is level two's, and its -1 is the count that makes the outcome ultra bad.
  open(10, {{9, 10}, {-1, 12}});
  EXPECT_TRUE(controller->m_ultra);
  const auto& lines = table(&pellimor::language_strings::m_lvl_2_outro_dialogue_ultra_bad);
  s.step_seconds(2.1);
  EXPECT_EQ(controller->m_text->get_text(), lines[0]);
  // Not yet set while the first line is up; it is there once the lines have been played through.
  EXPECT_FALSE(achieved(help_lib::s_ach_oops));
  play_through(lines.size());
  EXPECT_EQ(s.active_scene(), "loading_screen_scene");
  EXPECT_TRUE(achieved(help_lib::s_ach_oops));
  EXPECT_EQ(s.read_progress()["seq"], 11);
}

TEST_F(outro, a_shell_count_elsewhere_closes_bad_without_the_achievement) {
  open(5, {{-1, 3}});
  // compute rates -1 as ultra bad for any level, yet the controller keeps that closing to level
  // two, so level one falls back to its bad lines.
  EXPECT_FALSE(controller->m_ultra);
  s.step_seconds(2.1);
  EXPECT_EQ(controller->m_text->get_text(), table(&pellimor::language_strings::m_lvl_1_outro_dialogue_bad)[0]);
  play_through(table(&pellimor::language_strings::m_lvl_1_outro_dialogue_bad).size());
  EXPECT_EQ(s.active_scene(), "loading_screen_scene");
  EXPECT_FALSE(achieved(help_lib::s_ach_oops));
}

TEST_F(outro, level_two_with_a_count_of_zero_or_more_closes_good_or_bad) {
  // Level one's 0 of 0 serves the last check, which reads its total back from the file as still 0.
  open(10, {{0, 0}, {0, 12}});
  EXPECT_FALSE(controller->m_ultra);
  s.step_seconds(2.1);
  EXPECT_EQ(controller->m_text->get_text(), table(&pellimor::language_strings::m_lvl_2_outro_dialogue_bad)[0]);
  EXPECT_EQ(s.read_progress()["prog0"][1], 0) << "the raised total is saved only with the next write";
}

// Tests here call open_end and not open, so controller stays null and end is the pointer to use.
struct ending : outro {
  pellimor::end_scene_controller* end = nullptr;
  void open_end(const nlohmann::json& prog) {
    s.placeholder_scene("main_menu_scene");
    s.write_progress(25, prog);
    s.load("final_scene");
    end = help_lib::find_object<pellimor::end_scene_controller>();
    ASSERT_NE(end, nullptr);
    s.step();
  }
};

TEST_F(ending, three_good_levels_of_five_give_the_good_ending) {
  // 8, 9 and 10 of 10 are good; 3 of 10 and 0 of 0 are not, which makes three.
  open_end({{8, 10}, {3, 10}, {9, 10}, {0, 0}, {10, 10}});
  EXPECT_TRUE(end->m_is_good);
  const auto& lines = table(&pellimor::language_strings::m_lvl_5_outro_dialogue_good);
  s.step_seconds(2.1);
  EXPECT_EQ(end->m_text->get_text(), lines[0]);
  play_through(lines.size());
  EXPECT_EQ(end->m_state, pellimor::end_scene_controller::c_state_fading_out);
  EXPECT_TRUE(achieved(help_lib::s_ach_good_end));
  EXPECT_FALSE(achieved(help_lib::s_ach_bad_end));
  EXPECT_TRUE(end->m_end_text->game_object().active_self());
  EXPECT_EQ(end->m_end_text->get_text(), "剧终");
  // The tapping ran on into the fade for a time that depends on the dialogue, so the wait is
  // measured from the fade's own start: up to 5.9 s the scene holds, and 0.2 s more passes the 6 s
  // mark.
  const float since = engine::time::now() - end->m_fade_start_time;
  s.step_seconds(5.9 - since);
  EXPECT_EQ(s.active_scene(), "final_scene");
  s.step_seconds(0.2);
  EXPECT_EQ(s.active_scene(), "main_menu_scene");
  EXPECT_EQ(s.read_progress()["seq"], 25) << "continue plays the ending again";
}

TEST_F(ending, two_good_levels_give_the_bad_ending) {
  // Only the last level differs from the good ending's save: 7 of 10 is 70 percent, which leaves
  // two good levels.
  open_end({{8, 10}, {3, 10}, {9, 10}, {0, 0}, {7, 10}});
  EXPECT_FALSE(end->m_is_good);
  const auto& lines = table(&pellimor::language_strings::m_lvl_5_outro_dialogue_bad);
  play_through(lines.size());
  EXPECT_TRUE(achieved(help_lib::s_ach_bad_end));
  EXPECT_FALSE(achieved(help_lib::s_ach_good_end));
}

TEST_F(ending, with_a_gamepad_only_its_buttons_move_the_dialogue_on) {
  open_end({});
  namespace in = engine::input;
  in::control::pad_connected(true);
  s.step_seconds(3.8);  // the first line has been up 1.8 s
  const std::string first = end->m_text->get_text();
  ASSERT_FALSE(first.empty());
  // The line is past its 1.5 s minimum, so the key and the tap are ignored for their device and
  // not for coming too early.
  s.press_key(in::key::space);
  s.tap();
  EXPECT_EQ(end->m_text->get_text(), first);
  s.press_pad(in::pad_button::south);
  EXPECT_EQ(end->m_text->get_text(), "");
  // The flag is input state outside the fixture; left on, taps would no longer move the dialogues
  // of later tests on.
  in::control::pad_connected(false);
}

}  // namespace
