// The main menu: the locked continue, where the cursor starts, the new-game dialog and the
// screens it opens, by keys and by touch.
#include <gtest/gtest.h>

#include "frame/help_lib.hpp"
#include "menus/main_menu_controller.hpp"
#include "menus/main_menu_logo_anim.hpp"
#include "menus/new_game_ui.hpp"
#include "menus/options_ui.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "story_world.hpp"

namespace {

namespace help_lib = pellimor::help_lib;
using pellimor::main_menu_controller;
using engine::input::key;
using story_test::story_world;

// Loads the real menu scene in a headless world, presses keys or calls the touch handlers, then
// checks the cursor, locks, colours, saved position and active scene. A menu test calls open
// first, which writes the save before the load, and settle before its first key. Placeholders
// stand in for the two scenes the menu leaves for, so an exit can be seen without running what
// follows. Adverts are counted through a static hook. The logo test at the end builds its own
// world without the fixture.
struct main_menu : ::testing::Test {
  story_world s{0.05};
  main_menu_controller* menu = nullptr;
  int interstitials = 0;

  // A negative seq writes no save, which is how the locked menu is set up; 0 would still write
  // one.
  void open(int seq) {
    s.placeholder_scene("loading_screen_scene");
    s.placeholder_scene("level_intro_outro_scene");
    if (seq >= 0) s.write_progress(seq);
    s.load("main_menu_scene");
    menu = help_lib::find_object<main_menu_controller>();
    ASSERT_NE(menu, nullptr);
    main_menu_controller::s_show_interstitial = [this] { ++interstitials; };
  }
  // The hook is static and its lambda holds this fixture's address, so it is emptied before the
  // fixture goes; left set, a later call would count into a dead object.
  void TearDown() override { main_menu_controller::s_show_interstitial = nullptr; }
  // Past the 1.5 s fade from black, when keys start to count.
  void settle() { s.step_seconds(1.7); }
};

TEST_F(main_menu, without_progress_continue_is_locked_and_new_game_starts_the_story_at_once) {
  // Set up before open, so that a line logged while the scene loads is caught as well as one from
  // the first step.
  engine::log::capture log;
  open(-1);
  s.step();
  EXPECT_TRUE(log.contains("language: current_language = 1"));
  EXPECT_EQ(menu->m_mm_pickwalk.m_index, main_menu_controller::c_item_new_game);
  EXPECT_TRUE(menu->m_mm_pickwalk.m_locked[main_menu_controller::c_item_continue]);
  EXPECT_TRUE(menu->m_mm_pickwalk.m_locked[main_menu_controller::c_item_credits]);
  EXPECT_EQ(menu->m_continue_text->get_color(), help_lib::s_ui_text_locked_col);
  EXPECT_EQ(menu->m_new_game_text->get_color(), help_lib::s_ui_text_highlight_col);
  EXPECT_EQ(menu->m_continue_text->get_text(), "继续游戏");

  // Up skips nothing here: continue is locked, so the cursor wraps to quit.
  settle();
  s.press_key(key::up_arrow);
  s.step_seconds(0.2);
  EXPECT_EQ(menu->m_mm_pickwalk.m_index, main_menu_controller::c_item_quit);
  // Down wraps from quit past the locked continue to new game; the story scene opening on Enter is
  // what shows it.
  s.press_key(key::down_arrow);
  s.step_seconds(0.2);
  s.press_key(key::enter);
  s.step();
  EXPECT_EQ(s.active_scene(), "level_intro_outro_scene");
  // open wrote no save here, so the 0 can only come from the new game.
  EXPECT_EQ(s.read_progress()["seq"], 0) << "a new game is saved at once";
}

TEST_F(main_menu, with_progress_the_cursor_starts_on_continue_which_resumes) {
  open(7);
  s.step();
  EXPECT_FALSE(menu->m_mm_pickwalk.m_locked[main_menu_controller::c_item_continue]);
  EXPECT_EQ(menu->m_mm_pickwalk.m_index, main_menu_controller::c_item_continue);
  settle();
  s.press_key(key::enter);
  s.step();
  EXPECT_EQ(s.active_scene(), "loading_screen_scene");
  EXPECT_EQ(s.read_progress()["seq"], 7);
}

TEST_F(main_menu, the_dialog_opens_on_cancel_and_cancel_returns_to_new_game) {
  open(7);
  settle();
  auto* dialog = pellimor::new_game_ui::get();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->is_shown());

  // By keys.
  s.press_key(key::down_arrow);
  s.step_seconds(0.2);
  s.press_key(key::enter);
  // No step is needed before these checks: press_key itself runs the frame that sees the key.
  EXPECT_TRUE(dialog->is_shown());
  EXPECT_FALSE(menu->m_main_menu_ui->active_self());
  EXPECT_EQ(dialog->m_pickwalker.m_index, pellimor::new_game_ui::c_item_cancel);
  EXPECT_EQ(menu->m_menu_state, main_menu_controller::c_state_new_game);
  // The cursor has not moved since the dialog opened on cancel, so this Enter cancels.
  s.press_key(key::enter);
  EXPECT_FALSE(dialog->is_shown());
  EXPECT_TRUE(menu->m_main_menu_ui->active_self());
  EXPECT_EQ(menu->m_mm_pickwalk.m_index, main_menu_controller::c_item_new_game);
  EXPECT_EQ(menu->m_menu_state, main_menu_controller::c_state_main);

  // By touch: the button asks for an advert each time.
  menu->OnClick_1_NewGame();
  EXPECT_TRUE(dialog->is_shown());
  // Exactly one: opening and cancelling by keys above left the count at 0.
  EXPECT_EQ(interstitials, 1);
  auto* cancel = engine::world::instance().find("/new_game_dialog/parent/cancel");
  ASSERT_NE(cancel, nullptr);
  cancel->get_component<engine::ui::button>()->press();
  EXPECT_FALSE(dialog->is_shown());
  EXPECT_TRUE(menu->m_main_menu_ui->active_self());
  EXPECT_EQ(menu->m_mm_pickwalk.m_index, main_menu_controller::c_item_new_game);
  EXPECT_EQ(interstitials, 2);
  // Gives a scene change, had the cancel asked for one, a frame to happen before the active scene
  // is checked.
  s.step();
  EXPECT_EQ(s.active_scene(), "main_menu_scene");
  EXPECT_EQ(s.read_progress()["seq"], 7) << "cancelled: nothing reset";
}

TEST_F(main_menu, confirming_the_dialog_resets_the_progress) {
  open(7);
  settle();
  menu->OnClick_1_NewGame();
  // The dialog opens on cancel, so confirming takes one move left to its continue item.
  s.press_key(key::left_arrow);
  s.step_seconds(0.2);
  EXPECT_EQ(pellimor::new_game_ui::get()->m_pickwalker.m_index, pellimor::new_game_ui::c_item_continue);
  s.press_key(key::enter);
  s.step();
  EXPECT_EQ(s.active_scene(), "level_intro_outro_scene");
  EXPECT_EQ(s.read_progress()["seq"], 0);
}

TEST_F(main_menu, the_options_screen_opens_by_touch_and_closes_with_its_own_back_button) {
  open(7);
  settle();
  menu->OnClick_2_Setting();
  EXPECT_EQ(interstitials, 1);
  auto* options = pellimor::options_ui::get();
  ASSERT_NE(options, nullptr);
  EXPECT_TRUE(options->is_shown());
  EXPECT_FALSE(menu->m_main_menu_ui->active_self());
  // The key handler runs every frame, so the screen's touch back button is heard.
  options->OnClick_Back();
  s.step();
  EXPECT_FALSE(options->is_shown());
  EXPECT_TRUE(menu->m_main_menu_ui->active_self());
  // No key was pressed, so the touch handler itself moved the cursor from continue, where a saved
  // game starts it, to options; the two colours follow.
  EXPECT_EQ(menu->m_mm_pickwalk.m_index, main_menu_controller::c_item_options);
  EXPECT_EQ(menu->m_options_text->get_color(), help_lib::s_ui_text_highlight_col);
  EXPECT_EQ(menu->m_continue_text->get_color(), help_lib::s_ui_text_default_col);
}

TEST(main_menu_logo, breathes_between_97_and_103_percent_every_eight_seconds) {
  using pellimor::main_menu_logo_anim;
  EXPECT_FLOAT_EQ(main_menu_logo_anim::scale_at(0.0f), 0.97f);
  EXPECT_FLOAT_EQ(main_menu_logo_anim::scale_at(0.5f), 1.0f);
  EXPECT_FLOAT_EQ(main_menu_logo_anim::scale_at(1.0f), 1.03f);
  EXPECT_FLOAT_EQ(main_menu_logo_anim::scale_at(2.0f), 0.97f);

  story_world s(0.02);
  s.load("main_menu_scene");
  auto* logo = help_lib::find_object<main_menu_logo_anim>();
  ASSERT_NE(logo, nullptr);
  // scale_at does not take seconds: its cycle is 2 units long, and 4 s of play bring m_time to 1,
  // the peak of 1.03. One unit is thus 4 s and a full breath 8 s.
  s.step_seconds(4.0);
  EXPECT_NEAR(logo->m_time, 1.0f, 0.01f);
  EXPECT_NEAR(logo->transform().local_scale().x, 1.03f, 1e-3f);
}

}  // namespace
