#pragma once
// The options screen, a sub-screen of the main menu and of the pause menu: twelve rows of a
// label and a value, walked by two cursors that move together, and two loudness sliders. Every
// change made with keys, buttons or the row arrows is saved and put into effect at once; a
// slider change is saved when the screen closes.
#include <array>
#include <vector>

#include "frame/generic_singleton.hpp"
#include "menus/menu_colours.hpp"
#include "platform/display/display.hpp"

namespace engine {
class camera;
namespace ui {
class raw_image;
class slider;
class text;
}  // namespace ui
}  // namespace engine

namespace pellimor {

class options_ui : public generic_singleton<options_ui> {
 public:
  static constexpr int c_row_look_sensitivity = 0;
  static constexpr int c_row_invert_x = 1;
  static constexpr int c_row_invert_y = 2;
  static constexpr int c_row_dithering = 3;
  static constexpr int c_row_vsync = 4;
  static constexpr int c_row_windowed = 5;
  static constexpr int c_row_window_size = 6;
  static constexpr int c_row_music_volume = 7;
  static constexpr int c_row_sound_volume = 8;
  static constexpr int c_row_language = 9;
  static constexpr int c_row_back = 10;
  static constexpr int c_row_default = 11;
  static constexpr int c_row_count = 12;

  using row = std::array<engine::ui::text*, 2>;  // label, value

  // Set in the scene.
  engine::ui::slider* slider_music = nullptr;
  engine::ui::slider* slider_sound = nullptr;
  engine::ui::text* text_music = nullptr;
  engine::ui::text* text_sound = nullptr;

  engine::ui::text* m_header = nullptr;
  row m_look_sensitivity{};
  row m_invert_x{};
  row m_invert_y{};
  row m_dithering{};
  row m_vsync{};
  row m_windowed{};
  row m_window_size{};
  row m_music_volume{};
  row m_sound_volume{};
  row m_language{};
  row m_back{};
  row m_default{};
  // The cursors on the labels and on the values; they move together.
  text_pickwalker m_main_pickwalk;
  text_pickwalker m_value_pickwalk;
  // The window sizes the window-size row steps through.
  std::vector<engine::display::resolution> m_screen_resolutions;
  // The window size shown, into m_screen_resolutions; -1 until matched to the saved size (the
  // last one when none matches or the game is full screen).
  int m_screen_resolution_index = -1;
  // Game time (s) the cursor colour fade began; input is ignored while m_in_fade.
  float m_fade_start_time = 0.0f;
  bool m_in_fade = false;

  void awake() override;
  void start() override;
  void update() override;
  void on_enable() override;

  // One frame of the screen while it is shown, with the owner's menu input code (a pending
  // tap on the screen stands in when the code is 0). Returns the code it acted on, 0 while
  // the cursor fade ignores input: the owner returns to its own list when that is back (6),
  // or confirm (1) with the cursor on the back row.
  int on_update(int input, engine::camera* cam_3d, engine::ui::raw_image* raw_image_3d, engine::camera* cam_2d,
                engine::ui::raw_image* raw_image_2d);
  void apply_game_options(engine::camera* cam_3d, engine::ui::raw_image* raw_image_3d, engine::camera* cam_2d,
                          engine::ui::raw_image* raw_image_2d);
  void change_options_setting(int row_index, int delta);
  void compute_screen_resolution_index();
  void refresh_options_menu();
  void refresh_language_strings();
  void start_new_fade();

  // Shows the screen for its owner: both cursors on the first row, fresh colours and texts.
  void show_screen();
  bool is_shown() const;
  // The row under both cursors.
  int current_row() const { return m_main_pickwalk.m_index; }

  // Touch: the corner back button closes the screen (and logs, as it always did); a row
  // puts the cursors on it (the back and default rows also confirm); the arrows step the
  // row's value.
  void OnClick_Back();
  void OnClick_Row(int row_index);
  void OnClick_Left(int row_index);
  void OnClick_Right(int row_index);

  // new = current + delta; below 0 gives max - 1, max or more gives 0.
  static int modify_option_value(int current, int max_exclusive, int delta);

 private:
  row* row_at(int index);
  void hide_screen();
  void select_row(int row_index);
  void sync_sliders();
  void save_loudness_if_changed();
  void notify_music_volume();

  // A tap's menu input code: the next frame takes it when the devices give none; 0 if none.
  int m_touch_code = 0;
  // The loudness values last written to the options file (or read when shown).
  int m_saved_music_volume = -1;
  int m_saved_sound_volume = -1;
  // The music loudness the music player last heard of, so dragging is heard at once.
  int m_last_music_volume = -1;
};

}  // namespace pellimor
