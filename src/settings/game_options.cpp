#include "settings/game_options.hpp"

#include <string>

#include "frame/help_lib.hpp"
#include "platform/core/log.hpp"
#include "platform/display/display.hpp"
#include "platform/io/file_system.hpp"
#include "platform/io/player_files.hpp"
#include "settings/help_lib_settings.hpp"
#include "settings/options_file.hpp"

namespace pellimor {
namespace {

// Creates the folder on each call, so reading and writing can both run before anything else has
// made it.
std::filesystem::path options_path() {
  const auto folder = engine::io::persistent_data_path();
  engine::io::create_folder(folder);
  return folder / game_options::c_file_name;
}

// Both bounds are included.
bool in_range(int v, int lo, int hi) { return v >= lo && v <= hi; }

const engine::io::player_file k_options_file{"options", "设置", "the game goes on with default options",
                                             "本次使用默认设置。"};

// Far past any screen: what is kept when the display says nothing of its size.
constexpr int c_max_window_side = 16384;

// A window side the display can show: positive and no larger than its largest mode. The
// display's own size otherwise.
int window_side(int stored, int largest, int screen) {
  const int most = largest > 0 ? largest : c_max_window_side;
  return stored > 0 && stored <= most ? stored : screen;
}

// Every option inside the range the options menu keeps it in; the default otherwise. A read
// also puts full screen at the screen's size.
void check_values(bool reading) {
  if (!in_range(game_options::s_look_sensitivity, 0, 30)) game_options::s_look_sensitivity = 10;
  if (!in_range(game_options::s_invert_x, 0, 1)) game_options::s_invert_x = 0;
  if (!in_range(game_options::s_invert_y, 0, 1)) game_options::s_invert_y = 0;
  if (!in_range(game_options::s_dithering, 0, 1)) game_options::s_dithering = 1;
  if (!in_range(game_options::s_windowed, 0, 1)) game_options::s_windowed = 0;
  if (!in_range(game_options::s_vsync, 0, 1)) game_options::s_vsync = 1;
  if (!in_range(game_options::s_music_volume, 0, 10)) game_options::s_music_volume = 10;
  if (!in_range(game_options::s_sound_volume, 0, 10)) game_options::s_sound_volume = 10;
  if (!in_range(game_options::s_language, 0, c_language_count - 1))
    game_options::s_language = static_cast<int>(help_lib::get_system_language());
  // Full screen always runs at the screen's size; a window keeps each stored side it can show.
  const auto screen = engine::display::current_resolution();
  const auto largest = engine::display::largest_resolution();
  if (game_options::s_windowed == 0 && reading) {
    game_options::s_window_width = screen.width;
    game_options::s_window_height = screen.height;
  } else {
    game_options::s_window_width = window_side(game_options::s_window_width, largest.width, screen.width);
    game_options::s_window_height = window_side(game_options::s_window_height, largest.height, screen.height);
  }
}

}  // namespace

void game_options::read_options_file() {
  const auto path = options_path();
  std::optional<options_file> f;
  if (auto text = engine::io::read_player_file(path, k_options_file)) {
    std::string why;
    f = options_file::from_json_text(*text, &why);
    if (!f) engine::io::player_file_damaged(path, k_options_file, why);
  }
  if (!f) {
    set_default_values();
    write_options_file();
    return;
  }
  s_look_sensitivity = f->look_sensitivity;
  s_invert_x = f->invert_x;
  s_invert_y = f->invert_y;
  s_dithering = f->dithering;
  s_windowed = f->windowed;
  s_window_width = f->window_width;
  s_window_height = f->window_height;
  s_vsync = f->vsync;
  s_music_volume = f->music_volume;
  s_sound_volume = f->sound_volume;
  s_language = f->language;
  check_values(true);
}

bool game_options::write_options_file() {
  // What the file holds is read back as input next time: nothing the game could not use.
  check_values(false);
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
  return engine::io::save_player_file(options_path(), f.to_json_text(), k_options_file);
}

// Screen size and language are asked of the system at the time of the call, so the defaults differ
// between machines.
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

// Logs bare numbers without names; the order of this list is the only key to them.
void game_options::print_game_options() {
  for (int v : {s_look_sensitivity, s_invert_x, s_invert_y, s_dithering, s_windowed, s_window_width, s_window_height,
                s_vsync, s_music_volume, s_sound_volume, s_language})
    engine::log::info(std::to_string(v));
}

}  // namespace pellimor
