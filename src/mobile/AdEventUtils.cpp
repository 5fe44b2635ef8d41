/*
 * Forwards advert requests to the SDK and wraps text in rich-text tags. The tag builders return
 * new strings, so they can be nested, as a coloured outcome inside a coloured log line.
 */
#include "mobile/AdEventUtils.hpp"

#include <algorithm>

#include "platform/ads/ads.hpp"

const std::array<std::string, 16> AdEventUtils::Hex = {"0", "1", "2", "3", "4", "5", "6", "7",
                                                       "8", "9", "A", "B", "C", "D", "E", "F"};

void AdEventUtils::BaoXiang() { engine::ads::show_treasure_box(); }
void AdEventUtils::ShowInterstitialAd() { engine::ads::show_interstitial(); }
void AdEventUtils::BaoXiangReward() { engine::ads::show_rewarded_video(std::string()); }
void AdEventUtils::BaoXiangReward(const std::string& argument) { engine::ads::show_rewarded_video(argument); }
void AdEventUtils::PanelBlock() { engine::ads::panel_block(); }

// Each channel becomes a high and a low hex digit: 0.5 × 255 is 127.5, cut to 127, which splits
// into 7 and 15 and is written 7F. The text itself goes in unescaped, so tags inside it stay
// active.
std::string AdEventUtils::SetColor(const std::string& text, const engine::color& c) {
  std::string out = "<color=#";
  for (float channel : {c.r, c.g, c.b, c.a}) {
    // Out-of-range channels would not fit two digits.
    const int v = std::clamp(static_cast<int>(channel * 255.0f), 0, 255);
    out += Hex[static_cast<std::size_t>(v / 16)] + Hex[static_cast<std::size_t>(v % 16)];
  }
  return out + ">" + text + "</color>";
}

// The size is written as given, with no range check.
std::string AdEventUtils::SetSize(const std::string& text, int size) {
  return "<size=" + std::to_string(size) + ">" + text + "</size>";
}

void AdEventUtils::Notify(const std::string& text, float seconds) { engine::ads::notify(text, seconds); }
void AdEventUtils::Notify(const std::string& text, float seconds, const engine::color& background) {
  engine::ads::notify(text, seconds, background);
}
