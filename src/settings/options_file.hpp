#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace pellimor {

// The saved form of the options ("options.json"): eleven integers, written in this order and
// read by name.
struct options_file {
  int look_sensitivity = 0;
  int invert_x = 0;
  int invert_y = 0;
  int dithering = 0;
  int windowed = 0;
  int window_width = 0;
  int window_height = 0;
  int vsync = 0;
  int music_volume = 0;
  int sound_volume = 0;
  int language = 0;

  // Pretty-printed JSON, one member per line.
  std::string to_json_text() const;
  // Nothing when the text is not one JSON object or a known member is not a 32-bit integer
  // (with the reason in `why`). Missing members read as 0; unknown members are ignored.
  static std::optional<options_file> from_json_text(std::string_view text, std::string* why = nullptr);
};

}  // namespace pellimor
