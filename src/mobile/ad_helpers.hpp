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
  static const std::array<std::string, 16> Hex;

  // The treasure-box offer.
  static void BaoXiang();
  static void ShowInterstitialAd();
  // A rewarded video with the given argument, or with one empty text.
  static void BaoXiangReward();
  static void BaoXiangReward(const std::string& argument);
  static void PanelBlock();

  // "<color=#RRGGBBAA>text</color>", each channel × 255 truncated (and held to 0..255).
  static std::string SetColor(const std::string& text, const engine::color& c);
  // "<size=N>text</size>".
  static std::string SetSize(const std::string& text, int size);

  static void Notify(const std::string& text, float seconds);
  static void Notify(const std::string& text, float seconds, const engine::color& background);

  // Writes the value to the log and hands it back.
  template <class T> static const T& Log(const T& value) {
    std::ostringstream s;
    s << value;
    engine::log::info(s.str());
    return value;
  }
};

}  // namespace pellimor
