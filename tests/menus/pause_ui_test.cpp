/*
 * Checks the pause menu together with the options and controls screens it opens. Codes go to the
 * pause menu alone, which passes them on while a sub-screen is up and reports through an output
 * flag whether play should resume. The scene also holds the gamepad checker, whose alert the menu
 * turns into a notice when it opens.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "frame/help_lib.hpp"
#include "menu_world.hpp"
#include "menus/controls_ui.hpp"
#include "menus/gamepad_connection_checker.hpp"
#include "menus/menu_input.hpp"
#include "menus/options_ui.hpp"
#include "menus/pause_ui.hpp"
#include "platform/input/input.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"
#include "settings/game_options.hpp"

using pellimor::menu_input;
using pellimor::pause_ui;

namespace {

// The four pointers refer to components of the scene in w. Each test begins with the menu open and
// a frame already stepped.
struct pause_menu : ::testing::Test {
  engine::headless_world w;
  pause_ui* pause = nullptr;
  pellimor::options_ui* options = nullptr;
  pellimor::controls_ui* controls = nullptr;
  pellimor::gamepad_connection_checker* checker = nullptr;

  void SetUp() override {
    pellimor::game_options::set_default_values();
    auto objects = menus_test::base_objects();
    objects.push_back({{"name", "gamepad_connection_checker"}, {"components", {{{"type", "gamepad_connection_checker"}}}}});
    objects.push_back(menus_test::placed("pause_menu", "pause_menu"));
    objects.push_back(menus_test::placed("options_screen", "options_screen"));
    objects.push_back(menus_test::placed("controls_screen", "controls_screen"));
    w.load_scene_json({{"objects", objects}});
    w.step();
    pause = pellimor::pause_ui::get();
    options = pellimor::options_ui::get();
    controls = pellimor::controls_ui::get();
    checker = pellimor::gamepad_connection_checker::get();
    ASSERT_TRUE(pause && options && controls && checker);
    pause->open();
    w.step();
  }
  bool send(int c) {
    // Starts as true so that a false result shows that on_update wrote the flag itself.
    bool unpause = true;
    pause->on_update(c, nullptr, nullptr, nullptr, nullptr, unpause);
    w.step();
    return unpause;
  }
  bool visible() const { return pause->game_object().active_self(); }
  // Moves down until the wanted item is current, waiting 0.12 s and sending 0 so that the cursor's
  // fade ends before the next key. If the item is already current, only the confirm is sent.
  void choose(int item) {
    while (pause->m_pickwalker.m_index != item) {
      send(menu_input::c_down);
      w.step_seconds(0.12);
      send(0);
    }
    send(menu_input::c_confirm);
  }
};

TEST_F(pause_menu, opens_on_continue_with_its_texts_in_chinese) {
  EXPECT_TRUE(visible());
  EXPECT_EQ(pause->m_pickwalker.m_index, 0);
  EXPECT_EQ(pause->m_header_text->get_text(), "暂停");
  EXPECT_EQ(pause->m_quit_text->get_text(), "返回主菜单");
  EXPECT_EQ(pause->m_continue_text->get_color(), pellimor::help_lib::s_ui_text_highlight_col);
  EXPECT_EQ(pause->m_options_text->get_color(), pellimor::help_lib::s_ui_text_default_col);
  EXPECT_EQ(pause->m_disconnect_text->get_text(), "");
}

// Confirm resumes here because opening puts the cursor on continue, index 0. The menu is opened
// again for each code, and an idle frame first shows that resuming comes from the code and not
// from opening.
TEST_F(pause_menu, back_start_and_continue_resume_play) {
  for (int c : {menu_input::c_back, menu_input::c_start, menu_input::c_confirm}) {
    pause->open();
    w.step();
    EXPECT_FALSE(send(0));
    EXPECT_TRUE(send(c)) << c;
    EXPECT_FALSE(visible());
    EXPECT_EQ(pause->m_menu_state, pause_ui::c_state_list);
  }
}

TEST_F(pause_menu, left_right_and_nothing_do_nothing) {
  for (int c : {menu_input::c_nothing, menu_input::c_left, menu_input::c_right}) {
    EXPECT_FALSE(send(c));
    EXPECT_TRUE(visible());
    EXPECT_EQ(pause->m_pickwalker.m_index, 0);
  }
}

// While the options screen is up the pause menu hides itself but still receives the codes. Right
// changes sensitivity from 10 to 11 and saves it at once, so back has nothing to undo and only
// returns to the list, with the cursor still on options.
TEST_F(pause_menu, back_from_the_options_returns_to_the_list_on_options_and_keeps_changes) {
  choose(pause_ui::c_item_options);
  EXPECT_FALSE(visible());
  EXPECT_TRUE(options->is_shown());
  EXPECT_EQ(pause->m_menu_state, pause_ui::c_state_options);
  EXPECT_EQ(options->current_row(), 0);
  // Start does nothing inside the options screen.
  EXPECT_FALSE(send(menu_input::c_start));
  EXPECT_TRUE(options->is_shown());
  pellimor::game_options::s_look_sensitivity = 10;
  send(menu_input::c_right);
  EXPECT_FALSE(send(menu_input::c_back));
  EXPECT_FALSE(options->is_shown());
  EXPECT_TRUE(visible());
  EXPECT_EQ(pause->m_pickwalker.m_index, pause_ui::c_item_options);
  EXPECT_EQ(pause->m_menu_state, pause_ui::c_state_list);
  EXPECT_EQ(menus_test::read_options_file(w)["look_sensitivity"], 11);
}

// On the second pass the cursor is still on controls, so choose confirms without moving.
TEST_F(pause_menu, the_controls_screen_closes_on_back_or_confirm_but_not_on_start) {
  for (int c : {menu_input::c_back, menu_input::c_confirm}) {
    choose(pause_ui::c_item_controls);
    ASSERT_TRUE(controls->is_shown());
    EXPECT_EQ(controls->m_header->get_text(), "操作说明");
    EXPECT_FALSE(send(menu_input::c_start));
    EXPECT_TRUE(controls->is_shown());
    send(c);
    EXPECT_FALSE(controls->is_shown());
    EXPECT_TRUE(visible());
    EXPECT_EQ(pause->m_pickwalker.m_index, pause_ui::c_item_controls);
  }
}

// A small main menu scene is registered first so that the load has something to find. The extra
// step lets the scene change take effect before the active scene is read.
TEST_F(pause_menu, quit_loads_the_main_menu_without_saving) {
  menus_test::tiny_scenes scenes(w.data_dir());
  scenes.add("main_menu_scene");
  choose(pause_ui::c_item_quit);
  w.step();
  ASSERT_NE(engine::scene_manager::get_active_scene(), nullptr);
  EXPECT_EQ(engine::scene_manager::get_active_scene()->name(), "main_menu_scene");
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(w.data_dir()) / "pdata.colon"));
}

// The menu is closed first, as in play. The checker raises its flag when a connected pad goes
// away, so the pad has to be seen as connected for a frame beforehand.
TEST_F(pause_menu, a_gamepad_pulled_out_raises_the_alert_for_one_frame_and_shows_the_notice) {
  send(menu_input::c_back);
  engine::input::control::pad_connected(true);
  w.step();
  EXPECT_FALSE(checker->m_disconnected_alert);
  engine::input::control::pad_connected(false);
  w.step();
  EXPECT_TRUE(checker->m_disconnected_alert);
  // What the level controller does on the alert.
  pause->open();
  // Opening consumes the alert: it clears the flag and shows the notice. That is why a second
  // opening without a new disconnection shows an empty text.
  EXPECT_FALSE(checker->m_disconnected_alert);
  EXPECT_EQ(pause->m_disconnect_text->get_text(), "手柄已断开，请重新连接后继续。");
  w.step();
  EXPECT_FALSE(checker->m_disconnected_alert);
  // Hidden and shown again without a new disconnection: the notice is gone.
  send(menu_input::c_back);
  pause->open();
  EXPECT_EQ(pause->m_disconnect_text->get_text(), "");
}

TEST_F(pause_menu, taps_choose_items_and_the_corner_button_resumes) {
  // ASSERT_NE needs a function that returns void, which this lambda is. A failed lookup is
  // reported with its path and leaves the lambda before the null pointer is used.
  auto press = [](const char* path) {
    auto* o = engine::world::instance().find(path);
    ASSERT_NE(o, nullptr) << path;
    o->get_component<engine::ui::button>()->press();
  };
  press("/pause_menu/parent/item_2");
  send(0);
  EXPECT_TRUE(controls->is_shown());
  press("/controls_screen/back_row");
  send(0);
  EXPECT_FALSE(controls->is_shown());
  EXPECT_TRUE(visible());
  press("/pause_menu/parent/item_1");
  send(0);
  ASSERT_TRUE(options->is_shown());
  // A sub-screen's own button works through the pause menu's update too: the next frame closes the
  // options and brings the list back on the item that opened them.
  press("/options_screen/back_button");
  send(0);
  EXPECT_FALSE(options->is_shown());
  EXPECT_TRUE(visible());
  EXPECT_EQ(pause->m_pickwalker.m_index, pause_ui::c_item_options);
  // The corner button resumes from whichever item is current; here that is options, not continue.
  press("/pause_menu/resume_button");
  EXPECT_TRUE(send(0));
  EXPECT_FALSE(visible());
}

}  // namespace
