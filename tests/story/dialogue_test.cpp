// The line-by-line dialogue player, and the level intro around it: the title card, the camera
// script, the two figures and the way on to the level.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/clip_names.hpp"
#include "frame/help_lib.hpp"
#include "platform/anim/animation.hpp"
#include "platform/core/log.hpp"
#include "platform/io/resources.hpp"
#include "platform/scene/scene_loader.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/text.hpp"
#include "settings/help_lib_settings.hpp"
#include "settings/language_strings.hpp"
#include "story/cinematic_camera.hpp"
#include "story/dialogue_updater.hpp"
#include "story/level_intro_controller.hpp"
#include "story_world.hpp"

namespace {

using pellimor::dialogue_updater;
namespace help_lib = pellimor::help_lib;
using pellimor::level_intro_controller;
using story_test::story_world;

// A clock of 0.05 s per frame and a lone text component. The updater under test is a plain object,
// so it advances only when a test calls on_update, and the tests can let time pass without
// updating it.
struct updater : ::testing::Test {
  story_world s{0.05};
  engine::ui::text* text = nullptr;
  void SetUp() override {
    s.w().load_scene_json({{"objects", {{{"name", "t"}, {"components", {{{"type", "text"}}}}}}}});
    text = engine::world::instance().find("/t")->get_component<engine::ui::text>();
  }
  // Advances the clock a frame, then updates the dialogue with or without a request.
  void frame(dialogue_updater& d, bool request = false) {
    s.step();
    d.on_update(text, request);
  }
};

TEST_F(updater, half_a_second_of_silence_then_each_line_for_at_least_one_and_a_half) {
  dialogue_updater d({"one", "two"}, 0);
  // Requests are passed in during the opening pause as well, to show that they neither shorten it
  // nor dismiss the line that follows.
  for (int i = 0; i < 9; ++i) frame(d, true);  // 0.45 s
  EXPECT_EQ(text->get_text(), "");
  // Two frames take the clock to 0.55 s, clear of the 0.5 s limit, so the result does not hang on
  // rounding at the limit itself.
  frame(d);
  frame(d);
  EXPECT_EQ(text->get_text(), "one");
  // The index is already 1 while the first line is showing, so it points at the line to come.
  EXPECT_EQ(d.m_index, 1);

  // Requests during the first 1.5 s are ignored, and not remembered afterwards.
  for (int i = 0; i < 28; ++i) {
    frame(d, true);
    EXPECT_FALSE(d.m_on_next_dialogue);
  }
  // 28 frames are 1.4 s, so the line cannot be dismissed yet. The two frames without a request
  // complete 1.5 s and bring m_wait_t to 1; the text staying up proves that the earlier requests
  // were not stored.
  EXPECT_LT(d.m_wait_t, 1.0f);
  frame(d);
  frame(d);
  EXPECT_FLOAT_EQ(d.m_wait_t, 1.0f);
  EXPECT_EQ(text->get_text(), "one");
  // One frame does it all: the flag goes up, the text clears and m_wait_t returns to 0 for the
  // next pause.
  frame(d, true);
  EXPECT_TRUE(d.m_on_next_dialogue);
  EXPECT_EQ(text->get_text(), "");
  EXPECT_EQ(d.m_wait_t, 0.0f);
  frame(d);
  EXPECT_FALSE(d.m_on_next_dialogue) << "true only in the frame of the dismissal";

  // Together with the frame before, 0.55 s have passed since the dismissal. A single update after
  // the jump is enough to show the next line, so the updater goes by the clock and not by the
  // number of calls.
  s.step_seconds(0.5);
  d.on_update(text, false);
  EXPECT_EQ(text->get_text(), "two");
  s.step_seconds(1.6);
  d.on_update(text, true);
  // Dismissing the last line does not finish the dialogue at once; the half-second pause after it
  // has to run out first.
  s.step_seconds(0.55);
  d.on_update(text, false);
  EXPECT_TRUE(d.is_finished());
}

// With no lines to show, the opening pause still applies, and the update after it has to finish
// without reading a line or touching the text.
TEST_F(updater, an_empty_dialogue_finishes_after_its_pause) {
  dialogue_updater d({}, 0);
  s.step_seconds(0.6);
  d.on_update(text, false);
  EXPECT_TRUE(d.is_finished());
  EXPECT_EQ(text->get_text(), "");
}

// Every figure has every clip its table names, and every track of those clips finds its joint.
TEST(figures, each_clip_of_the_clip_tables_is_present_on_its_figure) {
  story_world s;
  // Set up before any figure is created, so that it catches the messages logged while the clips
  // play. The check at the end then covers all six figures together.
  engine::log::capture log;
  const std::vector<std::pair<std::string, const std::vector<std::string>*>> figures = {
      {"doctor", &help_lib::s_doctor_clips},      {"old_lady", &help_lib::s_old_lady_clips},
      {"pica", &help_lib::s_pica_clips},          {"fisherman", &help_lib::s_fisherman_clips},
      {"tubby_man", &help_lib::s_tubby_clips},    {"funny_man", &help_lib::s_funny_clips}};
  for (const auto& [file, clips] : figures) {
    SCOPED_TRACE(file);
    const auto* t = engine::resources::load_template("gameobjects/story/" + file);
    ASSERT_NE(t, nullptr);
    auto& o = engine::instantiate(*t);
    auto* anim = o.get_component<engine::animation>();
    ASSERT_NE(anim, nullptr);
    for (const auto& clip : *clips) {
      // Fatal on purpose, as the next line asks for the state by the same name.
      ASSERT_NE(anim->find_state(clip), nullptr) << clip;
      EXPECT_GT(anim->state(clip).length(), 0.5f);
      anim->play(clip);
      // Lets the clip run for a few frames, so a track that cannot find its joint has the chance
      // to log it, and shows that the clip does not stop straight away.
      s.step(3);
      EXPECT_TRUE(anim->is_playing(clip));
    }
  }
  EXPECT_FALSE(log.contains("no child")) << log.text();
}

// Opens the real intro scene at a chosen point of the story and drives it by time and taps, at
// 0.05 s per frame.
struct intro : ::testing::Test {
  story_world s{0.05};
  level_intro_controller* controller = nullptr;
  // The order matters: the progress has to be written before the scene loads, since the controller
  // picks its level from it. The placeholder gives the intro a scene to leave for, without
  // bringing in the real loading screen. The last step gives the controller its first frame.
  void open(int seq) {
    s.placeholder_scene("loading_screen_scene");
    s.write_progress(seq);
    s.load("level_intro_scene");
    controller = help_lib::find_object<level_intro_controller>();
    ASSERT_NE(controller, nullptr);
    s.step();
  }
  // A missing component counts as not shown. Only the object's own active flag is read, so a
  // hidden parent does not show up here.
  bool shown(engine::component* c) const { return c && c->game_object().active_self(); }
  // The level counts from 0, like m_lvl_index, and picks the dialogue in the current language.
  const std::vector<std::string>& lines(int level) const {
    auto* lang = pellimor::language_strings::get();
    const pellimor::language_table* t[5] = {&lang->m_lvl_1_intro_dialogue, &lang->m_lvl_2_intro_dialogue,
                                            &lang->m_lvl_3_intro_dialogue, &lang->m_lvl_4_intro_dialogue,
                                            &lang->m_lvl_5_intro_dialogue};
    return (*t[level])[help_lib::get_current_language()];
  }
};

TEST_F(intro, the_title_card_takes_eight_seconds_and_ignores_taps_until_then) {
  open(1);
  EXPECT_EQ(controller->m_lvl_index, 0);
  EXPECT_TRUE(engine::world::instance().find("/old_lady_model")->active_self());
  // The scene holds all five patients, and only the one for this level may be active.
  for (const char* other : {"/pica_model", "/fisherman_model", "/tubby_man_model", "/funny_man_model"})
    EXPECT_FALSE(engine::world::instance().find(other)->active_self()) << other;
  EXPECT_FALSE(shown(controller->m_title_text[0]));

  s.step_seconds(2.5);
  EXPECT_TRUE(shown(controller->m_title_text[0]));
  EXPECT_EQ(controller->m_title_text[0]->get_text(), "星期一，上午9:00");
  EXPECT_FALSE(shown(controller->m_title_text[1]));
  // A tap between the two title lines must not hurry the card: the second line still appears at
  // its time, and the continue prompt does not.
  s.tap();
  s.step_seconds(2.5);
  EXPECT_TRUE(shown(controller->m_title_text[1]));
  EXPECT_FALSE(shown(controller->m_title_continue));
  s.step_seconds(2.7);  // 7.8 s
  // Just short of eight seconds, when the state is already the prompt's but the prompt is not
  // visible yet. The tap has to be ignored, and also not remembered once the prompt appears.
  s.tap();
  EXPECT_EQ(controller->m_state, level_intro_controller::c_state_title_prompt);
  EXPECT_TRUE(controller->m_title_canvas->active_self());
  s.step_seconds(0.3);
  EXPECT_TRUE(shown(controller->m_title_continue));
  EXPECT_EQ(controller->m_text->get_text(), "");

  // The tap that closes the card starts the first shot from its beginning.
  s.step_seconds(3.0);
  // The three idle seconds before this tap show that the card waits. If the shot's clock had
  // started earlier, the camera would have left position_a, and the distance check below would
  // fail.
  s.tap();
  EXPECT_EQ(controller->m_state, level_intro_controller::c_state_dialogue);
  EXPECT_FALSE(controller->m_title_canvas->active_self());
  s.step();
  // The half-second pause that a fresh dialogue begins with is not seen here; the text is up one
  // frame after the card closes.
  EXPECT_EQ(controller->m_text->get_text(), lines(0)[0]) << "the first line shows on the first dialogue frame";
  const auto& first = controller->m_cam_moves.front();
  EXPECT_LT(glm::length(controller->m_cinematic_cam->m_cam_transform->position() - first.position_a), 0.05f);
  auto* doctor = controller->m_doctor->get_component<engine::animation>();
  auto* patient = controller->m_patients[0]->get_component<engine::animation>();
  EXPECT_TRUE(doctor->is_playing(help_lib::s_doctor_clips[static_cast<std::size_t>(first.doctor_anim)]));
  EXPECT_TRUE(patient->is_playing(help_lib::s_old_lady_clips[static_cast<std::size_t>(first.patient_anim)]));
}

TEST_F(intro, every_line_must_be_tapped_away_and_then_the_level_begins) {
  // Progress 16 opens the fourth intro, index 3, as progress 1 opened the first.
  open(16);  // Mr Bunn
  EXPECT_EQ(controller->m_lvl_index, 3);
  EXPECT_TRUE(engine::world::instance().find("/tubby_man_model")->active_self());
  s.step_seconds(8.2);
  s.tap();
  // A line with no camera move of its own keeps the shot.
  auto& moves = controller->m_cam_moves;
  moves.erase(moves.begin() + 1);
  s.step_seconds(2.0);
  // A copy, to be compared after the tap. The camera's start position changes when a new move is
  // set, so an equal value means that none was.
  const engine::vec3 before = controller->m_cinematic_cam->m_position_a;
  s.tap();
  EXPECT_EQ(controller->m_cinematic_cam->m_position_a, before);
  s.step_seconds(0.6);
  EXPECT_EQ(controller->m_text->get_text(), lines(3)[1]);

  const auto& tubby = help_lib::s_tubby_clips;
  auto* patient = controller->m_patients[3]->get_component<engine::animation>();
  const std::size_t count = lines(3).size();
  // Each round starts with the line up for about 0.1 s. One second later it is still under 1.5 s,
  // so the tap does nothing; a further 0.6 s passes the limit and the second tap dismisses it. The
  // closing 0.6 s outlasts the pause, so the next round finds its line on screen.
  for (std::size_t line = 1; line < count; ++line) {
    // Too early: a tap a second into the line is ignored.
    s.step_seconds(1.0);
    s.tap();
    EXPECT_EQ(controller->m_text->get_text(), lines(3)[line]);
    s.step_seconds(0.6);
    s.tap();
    if (line + 1 < count) {
      const auto& move = moves[line];  // after the erase, moves[line] is the one for line + 1
      EXPECT_EQ(move.dialogue_index, static_cast<int>(line + 1));
      // Checked straight after the tap, while the text is still blank: the figure changes its clip
      // on the dismissal, not when the next line appears.
      EXPECT_TRUE(patient->is_playing(tubby[static_cast<std::size_t>(move.patient_anim)]));
    }
    s.step_seconds(0.6);
  }
  EXPECT_EQ(controller->m_state, level_intro_controller::c_state_fade_out);
  // Still 16 during the fade. The progress moves on to 17 only with the change of scene, as the
  // end of this test shows.
  EXPECT_EQ(s.read_progress()["seq"], 16);
  // The two waits bracket the end of the fade: the intro is still active after 3.8 s more and gone
  // 0.4 s later.
  s.step_seconds(3.8);
  EXPECT_EQ(s.active_scene(), "level_intro_scene");
  s.step_seconds(0.4);
  EXPECT_EQ(s.active_scene(), "loading_screen_scene");
  EXPECT_EQ(s.read_progress()["seq"], 17);
}

}  // namespace
