/*
 * Checks how tutorial triggers, the manager and the two prompt panels work together, at 0.05 s a
 * frame. Where the input devices matter a test picks them first; it then arms the triggers through
 * the manager and moves the probe into a volume. The trigger switches off, and the panel for the
 * device in use comes up with the text, sprite and timer of that lesson. The last test needs no
 * scene and only loads the sprites.
 */
#include <gtest/gtest.h>

#include "frame/help_lib.hpp"
#include "hint_world.hpp"
#include "menus/tutorial_trigger.hpp"
#include "menus/tutorial_ui.hpp"
#include "menus/tutorial_ui_manager.hpp"
#include "platform/input/input.hpp"
#include "platform/render/texture.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "settings/help_lib_settings.hpp"
#include "settings/language_strings.hpp"

namespace {

using hints_test::object;
namespace in = engine::input;

engine::headless_world::settings tutorial_world() {
  engine::headless_world::settings s;
  s.frame_time = 0.05;
  return s;
}

bool is_shown(const std::string& path) { return object(path).active_self(); }

struct tutorial : ::testing::Test {
  engine::headless_world w{tutorial_world()};
  pellimor::tutorial_ui_manager* manager = nullptr;

  void SetUp() override {
    auto objects = hints_test::base_objects();
    objects.push_back(hints_test::placed("tutorial_move_kb_ui", "tutorial_panel"));
    objects.push_back(hints_test::placed("tutorial_move_gp_ui", "tutorial_panel"));
    objects.push_back({{"name", "tutorials"}, {"components", {{{"type", "tutorial_ui_manager"}}}}});
    // Without gravity the bodies stay where they are placed; with it they would fall away from the
    // probe's path.
    const nlohmann::json body = {{"type", "rigid_body"}, {"m_use_gravity", false}};
    // The volumes are 1 deep and 5 apart, so the probe, with radius 0.3, touches one at a time.
    objects.push_back(hints_test::volume("tutorial_move_0", 0, {body, {{"type", "tutorial_trigger"}}}));
    objects.push_back(hints_test::volume("tutorial_switch_0", 5, {body, {{"type", "tutorial_trigger"}}}));
    objects.push_back(hints_test::volume("tutorial_unnamed", 10, {body, {{"type", "tutorial_trigger"}}}));
    w.load_scene_json({{"objects", objects}});
    w.step();
    manager = pellimor::tutorial_ui_manager::get();
  }
  // The device state is set through calls that do not go through the world w, so it is put back
  // here to keep one test's choice from reaching the next.
  void TearDown() override {
    in::control::pad_connected(false);
    in::control::set_devices(true, true, true);
  }
  pellimor::tutorial_ui* panel(const char* path) { return object(path).get_component<pellimor::tutorial_ui>(); }
  void enter(float z) {
    hints_test::probe_to(z);
    w.step(2);
  }
};

TEST_F(tutorial, triggers_take_their_lesson_from_their_names_and_wait_hidden_until_armed) {
  ASSERT_NE(manager, nullptr);
  ASSERT_EQ(manager->m_triggers.size(), 3u);
  EXPECT_EQ(object("/tutorial_move_0").get_component<pellimor::tutorial_trigger>()->m_tut_index, 0);
  EXPECT_EQ(object("/tutorial_switch_0").get_component<pellimor::tutorial_trigger>()->m_tut_index, 2);
  // No lesson matches this name, which is marked by -1.
  EXPECT_EQ(object("/tutorial_unnamed").get_component<pellimor::tutorial_trigger>()->m_tut_index, -1);
  for (const char* p : {"/tutorial_move_0", "/tutorial_switch_0", "/tutorial_move_kb_ui", "/tutorial_move_gp_ui"})
    EXPECT_FALSE(is_shown(p)) << p;
  enter(0);
  EXPECT_FALSE(is_shown("/tutorial_move_kb_ui")) << "an unarmed trigger does nothing";
  // The probe is moved out before arming, so that the volume is not switched on around it and
  // spent at once.
  hints_test::probe_to(-10);
  w.step(2);
  manager->enable_all_triggers();
  EXPECT_TRUE(is_shown("/tutorial_move_0"));
}

TEST_F(tutorial, the_keyboard_prompt_shows_its_lesson_for_six_seconds_with_its_picture_hidden) {
  in::control::set_devices(true, true, false);
  manager->enable_all_triggers();
  enter(0);
  ASSERT_TRUE(is_shown("/tutorial_move_kb_ui"));
  EXPECT_FALSE(is_shown("/tutorial_move_gp_ui"));
  EXPECT_FALSE(is_shown("/tutorial_move_0")) << "spent";
  auto* p = panel("/tutorial_move_kb_ui");
  const auto& texts = pellimor::language_strings::get()->m_tutorial[pellimor::help_lib::get_current_language()];
  EXPECT_EQ(p->m_text->get_text(), texts[0]);
  ASSERT_NE(p->m_image, nullptr);
  // The first index picks the device, 0 for the keyboard and 1 for the gamepad, the second the
  // lesson; the sprite is set even though its object is hidden.
  EXPECT_EQ(p->m_image->sprite(), manager->m_sprites[0][0]);
  EXPECT_FALSE(p->m_image->game_object().active_self());
  // enter has used two frames, 0.1 s, so 2.9 s more make 3.0 of 6 s and half the delay; the next
  // 3.2 s end at 6.2 s, past the limit.
  w.step_seconds(2.9);
  EXPECT_NEAR(p->m_delay->fill_amount(), 0.5f, 0.03f);
  w.step_seconds(3.2);
  EXPECT_FALSE(is_shown("/tutorial_move_kb_ui"));
}

TEST_F(tutorial, a_gamepad_gets_the_gamepad_panel_and_sprites) {
  in::control::pad_connected(true);
  manager->enable_all_triggers();
  // z = 5 holds the switch trigger, lesson 2, hence the second index of the sprite below.
  enter(5);
  ASSERT_TRUE(is_shown("/tutorial_move_gp_ui"));
  EXPECT_FALSE(is_shown("/tutorial_move_kb_ui"));
  auto* p = panel("/tutorial_move_gp_ui");
  EXPECT_EQ(p->m_image->sprite(), manager->m_sprites[1][2]);
  EXPECT_EQ(p->m_image->sprite(), engine::texture::load("sprites/tutorial/gp_switch_sprite"));
  EXPECT_FALSE(p->m_image->game_object().active_self());
}

TEST_F(tutorial, without_keyboard_or_gamepad_nothing_shows_but_the_trigger_is_spent) {
  in::control::set_devices(false, false, true);
  manager->enable_all_triggers();
  enter(0);
  EXPECT_FALSE(is_shown("/tutorial_move_kb_ui"));
  EXPECT_FALSE(is_shown("/tutorial_move_gp_ui"));
  EXPECT_FALSE(is_shown("/tutorial_move_0"));
}

TEST_F(tutorial, hide_all_uis_takes_the_prompt_away) {
  manager->enable_all_triggers();
  enter(0);
  ASSERT_TRUE(is_shown("/tutorial_move_kb_ui"));
  // Takes effect within the call: no step is run before the check.
  manager->hide_all_uis();
  EXPECT_FALSE(is_shown("/tutorial_move_kb_ui"));
}

TEST(tutorial_sprites, all_eight_exist_and_are_large_enough_for_a_phone) {
  for (const auto& set : pellimor::tutorial_ui_manager::c_sprite_names)
    for (const char* n : set) {
      auto* t = pellimor::tutorial_ui_manager::load(n);
      ASSERT_NE(t, nullptr) << n;
      EXPECT_GE(t->width(), 128) << n;
      EXPECT_EQ(t->width(), t->height()) << n;
    }
}

}  // namespace
