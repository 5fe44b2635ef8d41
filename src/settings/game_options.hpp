#pragma once

namespace pellimor {

// The player's options for the whole run, kept in "options.json" in the data folder.
class game_options {
 public:
  static constexpr const char* c_file_name = "options.json";

  static inline int s_look_sensitivity = 0;  // tenths, 0..30
  static inline int s_invert_x = 0;          // 0 or 1
  static inline int s_invert_y = 0;          // 0 or 1
  static inline int s_dithering = 0;         // 0 or 1
  static inline int s_windowed = 0;          // 1 windowed, 0 full screen
  static inline int s_window_width = 0;      // pixels
  static inline int s_window_height = 0;     // pixels
  static inline int s_vsync = 0;             // 0 or 1
  static inline int s_music_volume = 10;     // tenths, 0..10
  static inline int s_sound_volume = 10;     // tenths, 0..10
  static inline int s_language = 0;          // a language_type value, 0..11

  // Loads the file into the holder. Without a usable file the defaults are set and written.
  // A value outside its range takes its default; the file is then left as it is.
  static void read_options_file();
  // Replaces the file with the holder's values; the old file survives a failed write. False
  // on failure (the options stay in effect in memory).
  static bool write_options_file();
  // Puts the defaults into the holder; writes nothing.
  static void set_default_values();
  static void print_game_options();
};

}  // namespace pellimor
