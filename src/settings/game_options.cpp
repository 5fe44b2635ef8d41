#include "settings/game_options.hpp"

#include <string>

#include "frame/help_lib.hpp"
#include "platform/core/log.hpp"
#include "platform/display/display.hpp"
#include "platform/io/file_system.hpp"
#include "settings/help_lib_settings.hpp"
#include "settings/options_file.hpp"

namespace pellimor {
namespace {

std::filesystem::path options_path() {
  const auto folder = engine::io::persistent_data_path();
  engine::io::create_folder(folder);
  return folder / game_options::c_file_name;
}

bool in_range(int v, int lo, int hi) { return v >= lo && v <= hi; }

}  // namespace

void game_options::read_options_file() {
  const auto path = options_path();
  std::optional<options_file> f;
  if (engine::io::exists(path))
    if (auto text = engine::io::read_text(path)) f = options_file::from_json_text(*text);
  if (!f) {
    set_default_values();
    write_options_file();
    return;
  }
  s_look_sensitivity = in_range(f->look_sensitivity, 0, 30) ? f->look_sensitivity : 10;
  s_invert_x = in_range(f->invert_x, 0, 1) ? f->invert_x : 0;
  s_invert_y = in_range(f->invert_y, 0, 1) ? f->invert_y : 0;
  s_dithering = in_range(f->dithering, 0, 1) ? f->dithering : 1;
  s_windowed = in_range(f->windowed, 0, 1) ? f->windowed : 0;
  s_window_width = f->window_width;
  s_window_height = f->window_height;
  s_vsync = in_range(f->vsync, 0, 1) ? f->vsync : 1;
  s_music_volume = in_range(f->music_volume, 0, 10) ? f->music_volume : 10;
  s_sound_volume = in_range(f->sound_volume, 0, 10) ? f->sound_volume : 10;
  s_language = in_range(f->language, 0, c_language_count - 1) ? f->language
                                                              : static_cast<int>(help_lib::get_system_language());
  // Full screen always runs at the screen's size; a window keeps each stored side that is set.
  const auto screen = engine::display::current_resolution();
  if (s_windowed == 0) {
    s_window_width = screen.width;
    s_window_height = screen.height;
  } else {
    if (s_window_width <= 0) s_window_width = screen.width;
    if (s_window_height <= 0) s_window_height = screen.height;
  }
}

bool game_options::write_options_file() {
  options_file f;
  f.look_sensitivity = s_look_sensitivity;
  f.invert_x = s_invert_x;
  f.invert_y = s_invert_y;
  f.dithering = s_dithering;
  f.windowed = s_windowed;
  f.window_width = s_window_width;
  f.window_height = s_window_height;
  f.vsync = s_vsync;
  f.music_volume = s_music_volume;
  f.sound_volume = s_sound_volume;
  f.language = s_language;
  const auto path = options_path();
  std::string why;
  if (engine::io::write_text_atomic(path, f.to_json_text(), &why)) return true;
  engine::log::error("options not saved: " + why);
  return false;
}

void game_options::set_default_values() {
  const auto screen = engine::display::current_resolution();
  s_windowed = 0;
  s_look_sensitivity = 10;
  s_invert_x = 0;
  s_invert_y = 0;
  s_dithering = 1;
  s_window_width = screen.width;
  s_window_height = screen.height;
  s_vsync = 1;
  s_music_volume = 10;
  s_sound_volume = 10;
  s_language = static_cast<int>(help_lib::get_system_language());
}

void game_options::print_game_options() {
  for (int v : {s_look_sensitivity, s_invert_x, s_invert_y, s_dithering, s_windowed, s_window_width, s_window_height,
                s_vsync, s_music_volume, s_sound_volume, s_language})
    engine::log::info(std::to_string(v));
}

}  // namespace pellimor
