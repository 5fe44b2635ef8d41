// The option accessors of the shared library.
#include "settings/game_options.hpp"
#include "settings/help_lib_settings.hpp"

namespace pellimor {

// Options are stored in tenths: 7 becomes 0.7, and the range 0..10 maps to 0..1.
float help_lib::get_sound_volume() { return static_cast<float>(game_options::s_sound_volume) / 10.0f; }
// The undivided step, as the options file stores it.
int help_lib::get_sound_volume_raw() { return game_options::s_sound_volume; }
float help_lib::get_music_volume() { return static_cast<float>(game_options::s_music_volume) / 10.0f; }
int help_lib::get_music_volume_raw() { return game_options::s_music_volume; }
// The range 0..30 maps to 0..3, with the default 10 giving a factor of 1.
float help_lib::get_look_sensitivity() { return static_cast<float>(game_options::s_look_sensitivity) / 10.0f; }
int help_lib::get_look_sensitivity_raw() { return game_options::s_look_sensitivity; }
// Any nonzero value counts as inverted.
int help_lib::get_invert_x() { return game_options::s_invert_x != 0 ? -1 : 1; }
int help_lib::get_invert_y() { return game_options::s_invert_y != 0 ? -1 : 1; }

}  // namespace pellimor
