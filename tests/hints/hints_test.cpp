/*
 * Loads small JSON scenes with hint panels and a trigger volume, walks the probe in and checks
 * panel visibility, text and alpha after exact frame counts. The first fixture has a manager
 * choosing between four panels; the second has one panel that its trigger reuses for three hints.
 * Both load the scene and step once before a test looks at anything. Being shown and being visible
 * are separate: a waiting panel is active with alpha 0.
 */
#include <gtest/gtest.h>

#include "frame/help_lib.hpp"
#include "hint_world.hpp"
#include "menus/hint_1_2_trigger.hpp"
#include "menus/hint_manager.hpp"
#include "menus/hint_ui_level_1_1.hpp"
#include "menus/hint_ui_level_1_2.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/text.hpp"
#include "settings/help_lib_settings.hpp"
#include "settings/language_strings.hpp"

namespace {

using hints_test::object;
using pellimor::hint_ui_base;

// Frames of 0.05 s: a fade of 0.25 s takes five, the one-second wait twenty.
engine::headless_world::settings twentieth() {
  engine::headless_world::settings s;
  s.frame_time = 0.05;
  return s;
}

float alpha(const std::string& path) { return object(path).get_component<hint_ui_base>()->m_canvas_grp->alpha(); }
bool shown(const std::string& path) { return object(path).active_self(); }

struct level_1_1_hints : ::testing::Test {
  engine::headless_world w{twentieth()};
  pellimor::hint_manager* manager = nullptr;

  void SetUp() override {
    auto objects = hints_test::base_objects();
    for (const char* n : {"hint_scan", "hint_cut", "hint_laser", "hint_flush"})
      objects.push_back(hints_test::placed(n, "hint_panel_level_1_1"));
    objects.push_back({{"name", "hints"}, {"components", {{{"type", "hint_manager"}}}}});
    objects.push_back(hints_test::volume("hint_trigger", 0, {{{"type", "hint_trigger"}}}));
    w.load_scene_json({{"objects", objects}});
    w.step();
    manager = pellimor::hint_manager::get();
  }
  // The probe enters the volume at z = 0 from z = -10, and two frames are run for the contact to
  // take effect.
  void pass_the_trigger() {
    hints_test::probe_to(0);
    w.step(2);
  }
};

TEST_F(level_1_1_hints, each_panel_takes_its_lesson_from_its_name_and_starts_hidden) {
  ASSERT_NE(manager, nullptr);
  ASSERT_EQ(manager->m_ui_array.size(), 4u);
  const char* names[] = {"/hint_scan", "/hint_cut", "/hint_laser", "/hint_flush"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(object(names[i]).get_component<hint_ui_base>()->m_index, i) << names[i];
    EXPECT_FALSE(shown(names[i]));
  }
}

TEST_F(level_1_1_hints, nothing_shows_before_the_trigger_and_the_trigger_shows_the_scan_lesson) {
  manager->show_ui(1);
  manager->hint_is_used(0);
  w.step();
  EXPECT_FALSE(shown("/hint_cut"));
  EXPECT_FALSE(object("/hint_scan").get_component<hint_ui_base>()->m_is_used) << "ignored before the trigger";
  pass_the_trigger();
  EXPECT_FALSE(shown("/hint_trigger"));
  EXPECT_TRUE(shown("/hint_scan"));
  auto* t = object("/hint_scan").get_component<hint_ui_base>()->m_text;
  EXPECT_EQ(t->get_text(), pellimor::language_strings::get()->m_hints[pellimor::help_lib::get_current_language()][0]);
  // Nothing else was visible: it fades in at once, 0.25 s for the whole way.
  w.step(3);
  // A frame adds 0.05 / 0.25 = 0.2, so three frames can bring about 0.6; the bound of 0.3 leaves
  // room for a frame or so of delay.
  EXPECT_GT(alpha("/hint_scan"), 0.3f);
  w.step(5);
  EXPECT_EQ(alpha("/hint_scan"), 1.0f);
}

TEST_F(level_1_1_hints, a_hint_shown_over_another_waits_a_second_while_the_other_fades_out) {
  pass_the_trigger();
  w.step(10);
  manager->show_ui(1);
  // Only the target drops at once; the alpha follows over the next five frames.
  EXPECT_EQ(object("/hint_scan").get_component<hint_ui_base>()->m_target, 0.0f);
  w.step(6);
  EXPECT_FALSE(shown("/hint_scan")) << "faded out and hidden";
  EXPECT_TRUE(shown("/hint_cut"));
  EXPECT_EQ(alpha("/hint_cut"), 0.0f) << "still waiting";
  // 6 + 15 = 21 frames after show_ui the new panel is still at 0; the wait takes 20 of them, and
  // the five that follow bring the fade in.
  w.step(15);
  EXPECT_EQ(alpha("/hint_cut"), 0.0f);
  w.step(5);
  EXPECT_GT(alpha("/hint_cut"), 0.0f) << "fades in once the second has passed";
}

TEST_F(level_1_1_hints, a_used_hint_is_not_shown_but_the_others_still_fade_out) {
  pass_the_trigger();
  w.step(10);
  // Marking lesson 2 as used makes show_ui(2) skip its own panel, while the scan panel on display
  // still gets its fade-out; ten frames are twice what that needs.
  manager->hint_is_used(2);
  manager->show_ui(2);
  w.step(10);
  EXPECT_FALSE(shown("/hint_laser"));
  EXPECT_FALSE(shown("/hint_scan"));
}

TEST_F(level_1_1_hints, the_third_flush_ends_the_flush_lesson) {
  pass_the_trigger();
  manager->show_ui(3);
  // The flush panel waits 20 frames and fades for 5, so 40 leave it fully settled.
  w.step(40);
  ASSERT_TRUE(shown("/hint_flush"));
  manager->on_flush();
  manager->on_flush();
  // A fade-out would be over in five frames, so still being shown after ten means none was begun.
  w.step(10);
  EXPECT_TRUE(shown("/hint_flush")) << "two flushes are not enough";
  manager->on_flush();
  EXPECT_TRUE(object("/hint_flush").get_component<hint_ui_base>()->m_is_used);
  w.step(10);
  EXPECT_FALSE(shown("/hint_flush"));
  manager->show_ui(3);
  w.step(2);
  EXPECT_FALSE(shown("/hint_flush")) << "a learnt lesson never comes back";
}

struct level_1_2_hints : ::testing::Test {
  engine::headless_world w{twentieth()};
  void SetUp() override {
    auto objects = hints_test::base_objects();
    objects.push_back(hints_test::placed("hint_1_2", "hint_panel_level_1_2"));
    objects.push_back(hints_test::volume("hint_1_2_trigger", 0, {{{"type", "hint_1_2_trigger"}}}));
    w.load_scene_json({{"objects", objects}});
    w.step();
  }
};

TEST_F(level_1_2_hints, the_trigger_shows_exactly_three_hints_in_turn_and_then_switches_off) {
  auto* panel = object("/hint_1_2").get_component<pellimor::hint_ui_level_1_2>();
  auto* trigger = object("/hint_1_2_trigger").get_component<pellimor::hint_1_2_trigger>();
  ASSERT_NE(trigger->m_ui, nullptr);
  EXPECT_FALSE(shown("/hint_1_2"));
  hints_test::probe_to(0);
  const auto& texts = pellimor::language_strings::get()->m_hints_1_2[pellimor::help_lib::get_current_language()];
  std::vector<std::string> seen;
  int shows = 0;
  bool was_shown = false;
  int last_index = -1;
  // 800 frames are 40 s, well beyond three hints of some seven seconds each, so a fourth one would
  // be caught by the count.
  for (int frame = 0; frame < 40 * 20; ++frame) {
    w.step();
    if (frame == 5) hints_test::probe_to(-10);  // leaving and
    if (frame == 8) hints_test::probe_to(0);    // coming back changes nothing
    // The panel may hide and show again within one frame: a new index is a new hint.
    const bool now = shown("/hint_1_2");
    if (now && (!was_shown || panel->m_index != last_index)) {
      ++shows;
      seen.push_back(panel->m_text->get_text());
      last_index = panel->m_index;
    }
    was_shown = now;
  }
  EXPECT_EQ(shows, 3);
  ASSERT_EQ(seen.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(seen[i], texts[i]);
  EXPECT_FALSE(shown("/hint_1_2_trigger"));
}

TEST_F(level_1_2_hints, each_hint_fades_in_a_second_after_it_appears_and_out_seven_seconds_after) {
  hints_test::probe_to(0);
  w.step(2);
  ASSERT_TRUE(shown("/hint_1_2"));
  // 2 + 18 frames are 1 s, the end of the wait, with alpha still 0. Eight more reach 1.4 s, past
  // the 0.25 s fade. Another 5.4 s give 6.8 s, just before the fade-out, and 0.6 s more give 7.4
  // s, by when the alpha has begun to fall.
  w.step(18);
  EXPECT_EQ(alpha("/hint_1_2"), 0.0f);
  w.step(8);
  EXPECT_EQ(alpha("/hint_1_2"), 1.0f);
  w.step_seconds(5.4);
  EXPECT_EQ(alpha("/hint_1_2"), 1.0f);
  w.step_seconds(0.6);
  EXPECT_LT(alpha("/hint_1_2"), 1.0f);
}

}  // namespace
