/*
 * Forwards the game's advert requests straight to the SDK layer, keeping no state of its own, and
 * builds rich-text tags by plain concatenation. The tag builders insert the text as it is, so tags
 * can nest: reward_registry wraps an already coloured outcome in a second coloured line.
 */
#include "mobile/ad_helpers.hpp"

#include <algorithm>

#include "platform/ads/ads.hpp"

namespace pellimor {

// Indexed by a value from 0 to 15, so the order of the entries must not change.
const std::array<std::string, 16> ad_helpers::c_hex = {"0", "1", "2", "3", "4", "5", "6", "7",
                                                       "8", "9", "A", "B", "C", "D", "E", "F"};

void ad_helpers::show_treasure_box() { engine::ads::show_treasure_box(); }
void ad_helpers::show_interstitial() { engine::ads::show_interstitial(); }
void ad_helpers::show_rewarded_video() { engine::ads::show_rewarded_video(std::string()); }
void ad_helpers::show_rewarded_video(const std::string& argument) { engine::ads::show_rewarded_video(argument); }
void ad_helpers::request_panel_block() { engine::ads::panel_block(); }

std::string ad_helpers::set_color(const std::string& text, const engine::color& c) {
  std::string out = "<color=#";
  for (float channel : {c.r, c.g, c.b, c.a}) {
    // Out-of-range channels would not fit two digits.
    const int v = std::clamp(static_cast<int>(channel * 255.0f), 0, 255);
    // High digit first: a channel of 0.5 truncates to 127, which is 7 and 15 and is written "7F".
    out += c_hex[static_cast<std::size_t>(v / 16)] + c_hex[static_cast<std::size_t>(v % 16)];
  }
  return out + ">" + text + "</color>";
}

std::string ad_helpers::set_size(const std::string& text, int size) {
  return "<size=" + std::to_string(size) + ">" + text + "</size>";
}

void ad_helpers::notify(const std::string& text, float seconds) { engine::ads::notify(text, seconds); }
void ad_helpers::notify(const std::string& text, float seconds, const engine::color& background) {
  engine::ads::notify(text, seconds, background);
}

}  // namespace pellimor
