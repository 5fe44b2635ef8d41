/*
 * Runs the options screen in a headless world and checks its rows, sliders, cursor and saved file.
 * The fixture puts known values into the static options, loads the screen and shows it; the tests
 * then either call the screen's own methods directly or hand it menu codes through on_update, one
 * frame at a time. Results are read from three places that have to agree: the static options, the
 * texts and sliders on screen, and options.json in the world's data folder. Since the options are
 * static and outlive a test, the setup resets them before the scene is loaded.
 */
#include <filesystem>

#include <gtest/gtest.h>

#include "frame/help_lib.hpp"
#include "menu_world.hpp"
#include "menus/menu_input.hpp"
#include "menus/options_ui.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "settings/game_options.hpp"
#include "settings/help_lib_settings.hpp"

using pellimor::game_options;
using pellimor::options_ui;

namespace {

// The screen pointer comes from the loaded scene, so it is valid only while the world w lives.
struct options_screen : ::testing::Test {
  engine::headless_world w;
  options_ui* ui = nullptr;

  void SetUp() override {
    // Values go in before the screen is shown, because the slider test expects it to open on music
    // 6 and sound 4.
    game_options::set_default_values();
    game_options::s_window_width = 1280;
    game_options::s_window_height = 720;
    game_options::s_music_volume = 6;
    game_options::s_sound_volume = 4;
    auto objects = menus_test::base_objects();
    objects.push_back(menus_test::placed("options_screen", "options_screen"));
    w.load_scene_json({{"objects", objects}});
    w.step();
    ui = pellimor::options_ui::get();
    ASSERT_NE(ui, nullptr);
    ASSERT_FALSE(ui->is_shown());
    // The tests rely on this exact list: 800 x 600 is index 0, 1280 x 720 is index 1, and 1920 x
    // 1080 at index 2 is both the last and the largest entry.
    ui->m_screen_resolutions = {{800, 600, 60}, {1280, 720, 60}, {1920, 1080, 60}};
    ui->m_screen_resolution_index = -1;
    ui->show_screen();
    w.step();
  }
  // One frame of the owner handing the screen a code.
  int send(int c) {
    // The result is the code the screen acted on, which can differ from the one sent: a key during
    // a fade gives 0, and a pending tap gives the tap's code even though 0 was sent. The step
    // afterwards lets texts and sliders catch up before a test reads them.
    int acted = ui->on_update(c, nullptr, nullptr, nullptr, nullptr);
    w.step();
    return acted;
  }
  // Walks down only, relying on the wrap to reach rows above the cursor. The wait of 0.15 s
  // outlasts the fade of a tenth of a second; without it the next down would be ignored. On the
  // wanted row already, it sends nothing.
  void move_to_row(int row) {
    while (ui->current_row() != row) {
      send(pellimor::menu_input::c_down);
      w.step_seconds(0.15);
      send(0);  // the frame that finishes the fade
    }
  }
};

// Calls change_options_setting directly, so neither cursor nor fade plays a part. Values run from
// 0 to an inclusive maximum: sensitivity 30 + 1 gives 0, and 0 - 1 gives 30. An on/off row is the
// same rule with a maximum of 1.
TEST_F(options_screen, every_numeric_row_wraps_at_both_ends) {
  struct c { int row; int* option; int start; int delta; int expected; };
  const c table[] = {
      {options_ui::c_row_look_sensitivity, &game_options::s_look_sensitivity, 30, +1, 0},
      {options_ui::c_row_look_sensitivity, &game_options::s_look_sensitivity, 0, -1, 30},
      {options_ui::c_row_invert_x, &game_options::s_invert_x, 1, +1, 0},
      {options_ui::c_row_invert_y, &game_options::s_invert_y, 0, -1, 1},
      {options_ui::c_row_dithering, &game_options::s_dithering, 1, +1, 0},
      {options_ui::c_row_vsync, &game_options::s_vsync, 0, +1, 1},
      {options_ui::c_row_music_volume, &game_options::s_music_volume, 0, -1, 10},
      {options_ui::c_row_sound_volume, &game_options::s_sound_volume, 10, +1, 0},
      {options_ui::c_row_language, &game_options::s_language, 11, +1, 0},
      {options_ui::c_row_language, &game_options::s_language, 0, -1, 11},
  };
  for (const auto& t : table) {
    *t.option = t.start;
    // The starting value is written straight into the static option, so the rows of the table
    // don't depend on one another.
    ui->change_options_setting(t.row, t.delta);
    EXPECT_EQ(*t.option, t.expected) << "row " << t.row << " from " << t.start;
  }
  // A step larger than one inside the range is plain addition: 5 + 3 = 8, below 11, so nothing
  // wraps.
  EXPECT_EQ(options_ui::modify_option_value(5, 11, 3), 8);
}

// Back and default are actions without a value to step, and 12 and -1 name no row. The call has to
// accept these four quietly, leaving sensitivity at 12.
TEST_F(options_screen, rows_back_default_and_others_change_nothing) {
  game_options::s_look_sensitivity = 12;
  for (int row : {options_ui::c_row_back, options_ui::c_row_default, 12, -1}) ui->change_options_setting(row, +1);
  EXPECT_EQ(game_options::s_look_sensitivity, 12);
}

// Windowed is a 0/1 option that wraps, so 1 + 1 = 2 becomes 0, full screen. Entering full screen
// replaces 800 x 600 with the largest listed size and moves the index along with it; leaving full
// screen changes the flag and keeps 1920 x 1080.
TEST_F(options_screen, going_full_screen_takes_the_largest_size_and_windowed_keeps_it) {
  game_options::s_windowed = 1;
  game_options::s_window_width = 800;
  game_options::s_window_height = 600;
  ui->change_options_setting(options_ui::c_row_windowed, +1);
  EXPECT_EQ(game_options::s_windowed, 0);
  EXPECT_EQ(game_options::s_window_width, 1920);
  EXPECT_EQ(game_options::s_window_height, 1080);
  EXPECT_EQ(ui->m_screen_resolution_index, 2);
  ui->change_options_setting(options_ui::c_row_windowed, -1);
  EXPECT_EQ(game_options::s_windowed, 1);
  EXPECT_EQ(game_options::s_window_width, 1920);
  // 1 - 1 = 0 is full screen again; 1 + 1 = 2 wraps to full screen too.
  game_options::s_window_width = 800;
  // The width was put back to 800 so that a fresh jump to 1920 can be told from a size left over
  // from before.
  ui->change_options_setting(options_ui::c_row_windowed, -1);
  EXPECT_EQ(game_options::s_windowed, 0);
  EXPECT_EQ(game_options::s_window_width, 1920);
}

TEST_F(options_screen, the_window_size_row_walks_the_list_with_wrapping) {
  game_options::s_window_width = 800;
  game_options::s_window_height = 600;
  // Writing the static size doesn't move the index, so it has to be computed again before the row
  // is stepped.
  ui->compute_screen_resolution_index();
  EXPECT_EQ(ui->m_screen_resolution_index, 0);
  // From index 0, -1 wraps to 2 (1920 wide); the two steps up then go to 0 (800 wide) and 1 (1280
  // x 720).
  ui->change_options_setting(options_ui::c_row_window_size, -1);
  EXPECT_EQ(game_options::s_window_width, 1920);
  ui->change_options_setting(options_ui::c_row_window_size, +1);
  ui->change_options_setting(options_ui::c_row_window_size, +1);
  EXPECT_EQ(game_options::s_window_width, 1280);
  EXPECT_EQ(game_options::s_window_height, 720);
  // A size that is not listed counts as the last entry.
  game_options::s_window_width = 1000;
  ui->compute_screen_resolution_index();
  EXPECT_EQ(ui->m_screen_resolution_index, 2);
}

// The cursor starts on the sensitivity row, so no move is needed. Removing the file first means
// that finding it afterwards proves the key press wrote it.
TEST_F(options_screen, a_key_change_is_saved_and_shown_at_once) {
  std::filesystem::remove(std::filesystem::path(w.data_dir()) / "options.json");
  game_options::s_look_sensitivity = 10;
  EXPECT_EQ(send(pellimor::menu_input::c_right), pellimor::menu_input::c_right);
  auto file = menus_test::read_options_file(w);
  ASSERT_FALSE(file.is_null());
  EXPECT_EQ(file["look_sensitivity"], 11);
  // Slot 1 holds the value's text and slot 0 the row's label. Sensitivity is stored in tenths, so
  // 11 reads as 1.1.
  EXPECT_EQ(ui->m_look_sensitivity[1]->get_text(), "1.1");
  // On a row with a value, confirm steps up just as right does: 11 becomes 12.
  send(pellimor::menu_input::c_confirm);
  EXPECT_EQ(menus_test::read_options_file(w)["look_sensitivity"], 12);
  send(pellimor::menu_input::c_left);
  EXPECT_EQ(menus_test::read_options_file(w)["look_sensitivity"], 11);
}

// The options are moved off their defaults only after the cursor has arrived, then a single
// confirm resets them. Language has no fixed default: it goes back to the system's language. The
// screen stays open afterwards.
TEST_F(options_screen, confirm_on_default_restores_every_default_and_saves) {
  move_to_row(options_ui::c_row_default);
  game_options::s_look_sensitivity = 25;
  game_options::s_invert_y = 1;
  game_options::s_dithering = 0;
  game_options::s_language = 7;
  send(pellimor::menu_input::c_confirm);
  EXPECT_EQ(game_options::s_look_sensitivity, 10);
  EXPECT_EQ(game_options::s_invert_y, 0);
  EXPECT_EQ(game_options::s_dithering, 1);
  EXPECT_EQ(game_options::s_music_volume, 10);
  EXPECT_EQ(game_options::s_language, static_cast<int>(pellimor::help_lib::get_system_language()));
  auto file = menus_test::read_options_file(w);
  EXPECT_EQ(file["look_sensitivity"], 10);
  EXPECT_EQ(file["music_volume"], 10);
  EXPECT_TRUE(ui->is_shown());
  // The loudness rows and their sliders follow the restored values.
  EXPECT_EQ(ui->slider_music->value(), 10.0f);
  EXPECT_EQ(ui->m_music_volume[1]->get_text(), "100%");
}

// Tries both ways out, the back code from the first row and confirm on the back row. With no value
// changed and no slider moved, neither may create options.json, which the helper reports as a null
// value.
TEST_F(options_screen, back_and_confirm_on_the_back_row_close_without_saving) {
  std::filesystem::remove(std::filesystem::path(w.data_dir()) / "options.json");
  engine::log::capture log;
  EXPECT_EQ(send(pellimor::menu_input::c_back), pellimor::menu_input::c_back);
  EXPECT_FALSE(ui->is_shown());
  EXPECT_TRUE(log.contains("返回"));
  ui->show_screen();
  w.step();
  move_to_row(options_ui::c_row_back);
  send(pellimor::menu_input::c_confirm);
  EXPECT_FALSE(ui->is_shown());
  EXPECT_TRUE(menus_test::read_options_file(w).is_null());
}

// Sliders save differently from keys: a drag updates the option and its text on the next frame,
// but the file is written only on closing. That avoids a write for every small movement of a drag.
TEST_F(options_screen, sliders_open_on_the_stored_loudness_and_are_saved_when_the_screen_closes) {
  EXPECT_EQ(ui->slider_music->value(), 6.0f);
  EXPECT_EQ(ui->slider_sound->value(), 4.0f);
  std::filesystem::remove(std::filesystem::path(w.data_dir()) / "options.json");
  ui->slider_music->set_value(3.0f);
  w.step();
  EXPECT_EQ(game_options::s_music_volume, 3);
  EXPECT_EQ(ui->text_music->get_text(), "30%");
  // Dragging alone writes nothing; leaving the screen does.
  EXPECT_TRUE(menus_test::read_options_file(w).is_null());
  // The tap is followed by a frame with code 0, in which the screen handles it and closes.
  ui->OnClick_Back();
  send(0);
  EXPECT_FALSE(ui->is_shown());
  EXPECT_EQ(menus_test::read_options_file(w)["music_volume"], 3);
}

// Whole-number stepping is switched off so that the slider can rest at 7.9. The option then takes
// 7 rather than the nearest step, 8, and the text shows 70%.
TEST_F(options_screen, a_slider_between_steps_counts_its_whole_part) {
  ui->slider_music->set_whole_numbers(false);
  ui->slider_music->set_value(7.9f);
  w.step();
  EXPECT_EQ(game_options::s_music_volume, 7);
  EXPECT_EQ(ui->text_music->get_text(), "70%");
}

// The reverse path of a drag: the key changes the option from 4 to 5, the slider follows, and the
// file is written without waiting for the screen to close.
TEST_F(options_screen, a_key_change_to_a_loudness_row_moves_its_slider_too) {
  move_to_row(options_ui::c_row_sound_volume);
  send(pellimor::menu_input::c_right);
  w.step(3);
  EXPECT_EQ(game_options::s_sound_volume, 5);
  EXPECT_EQ(ui->slider_sound->value(), 5.0f);
  EXPECT_EQ(menus_test::read_options_file(w)["sound_volume"], 5);
}

// The row number changes as soon as the move starts, while the colours are still fading. Until the
// fade ends, a key is dropped rather than queued: right returns 0 and invert x keeps its value.
// Once finished, the new row's label has the highlight colour and the old one the default.
TEST_F(options_screen, the_cursor_fade_takes_a_tenth_of_a_second_and_ignores_input) {
  send(pellimor::menu_input::c_down);
  EXPECT_EQ(ui->current_row(), 1);
  EXPECT_TRUE(ui->m_in_fade);
  game_options::s_invert_x = 0;
  EXPECT_EQ(send(pellimor::menu_input::c_right), 0);
  EXPECT_EQ(game_options::s_invert_x, 0);
  w.step_seconds(0.1);
  send(0);
  EXPECT_FALSE(ui->m_in_fade);
  EXPECT_EQ(ui->m_invert_x[0]->get_color(), pellimor::help_lib::s_ui_text_highlight_col);
  EXPECT_EQ(ui->m_look_sensitivity[0]->get_color(), pellimor::help_lib::s_ui_text_default_col);
  // Up from the first row wraps to the last.
  send(pellimor::menu_input::c_up);
  w.step_seconds(0.15);
  send(0);
  send(pellimor::menu_input::c_up);
  EXPECT_EQ(ui->current_row(), options_ui::c_row_default);
}

// Taps are handled on the next on_update, so a frame with code 0 follows each one. An arrow tap
// both selects its row and steps the value: dithering 1 + 1 wraps to 0 and is saved.
TEST_F(options_screen, taps_select_rows_step_values_and_close) {
  game_options::s_dithering = 1;
  auto* arrow = engine::world::instance().find("/options_screen/parent/row_3/right_arrow");
  ASSERT_NE(arrow, nullptr);
  arrow->get_component<engine::ui::button>()->press();
  EXPECT_EQ(send(0), pellimor::menu_input::c_right);
  EXPECT_EQ(ui->current_row(), options_ui::c_row_dithering);
  EXPECT_EQ(game_options::s_dithering, 0);
  EXPECT_EQ(menus_test::read_options_file(w)["dithering"], 0);
  // Tapping a row with a value only selects it; invert y stays at 0, unlike confirm from the keys,
  // which would step it.
  ui->OnClick_Row(options_ui::c_row_invert_y);
  send(0);
  EXPECT_EQ(ui->current_row(), options_ui::c_row_invert_y);
  EXPECT_EQ(game_options::s_invert_y, 0);
  EXPECT_TRUE(ui->is_shown());
  engine::world::instance().find("/options_screen/parent/row_10")->get_component<engine::ui::button>()->press();
  EXPECT_EQ(send(0), pellimor::menu_input::c_confirm);
  EXPECT_FALSE(ui->is_shown());
}

TEST_F(options_screen, labels_and_header_come_from_the_language_tables) {
  EXPECT_EQ(ui->m_header->get_text(), "设置");
  EXPECT_EQ(ui->m_look_sensitivity[0]->get_text(), "视角灵敏度");
  EXPECT_EQ(ui->m_default[0]->get_text(), "恢复默认设置");
  // The back row has no separate value, so both slots point to the same text.
  EXPECT_EQ(ui->m_back[0], ui->m_back[1]);
}

}  // namespace
