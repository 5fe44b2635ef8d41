#pragma once
// The advert layer's helpers: the calls into the advertising SDK that the game makes, the
// rich-text colour and size tags of its log lines, SDK notifications and a pass-through log.
#include <array>
#include <sstream>
#include <string>

#include "platform/core/log.hpp"
#include "platform/core/math.hpp"

namespace pellimor {

class ad_helpers {
 public:
  static const std::array<std::string, 16> c_hex;

  // The treasure-box offer.
  static void show_treasure_box();
  static void show_interstitial();
  // A rewarded video with the given argument, or with one empty text.
  static void show_rewarded_video();
  static void show_rewarded_video(const std::string& argument);
  static void request_panel_block();

  // "<color=#RRGGBBAA>text</color>", each channel × 255 truncated (and held to 0..255).
  static std::string set_color(const std::string& text, const engine::color& c);
  // "<size=N>text</size>".
  static std::string set_size(const std::string& text, int size);

  static void notify(const std::string& text, float seconds);
  static void notify(const std::string& text, float seconds, const engine::color& background);

  // Writes the value to the log and hands it back.
  template <class T> static const T& log_value(const T& value) {
    std::ostringstream s;
    s << value;
    engine::log::info(s.str());
    return value;
  }
};

}  // namespace pellimor
