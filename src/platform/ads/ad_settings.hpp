#pragma once
// What the advertising SDK is configured with for a build: the distribution channel (with the
// Honor flag of Huawei builds), whether adverts run at all, and the advert timers. The build
// sets the defaults (PELLIMOR_AD_* definitions, see ad_settings.cpp); launch options override
// them for a run:
//   --ad-channel NAME               huawei, honor, oppo, vivo, xiaomi, or any other name
//   --no-ads                        no advert timers and no advert overlays (tests, bought game)
//   --ad-interstitial-timer F,R|off first delay and interval of the timed interstitials
//   --ad-box-timer F,R|off          ... of the treasure-box offer
//   --ad-eye-timer F,R|off          ... of the eye-care panel
//   --ad-hint-interval S            seconds between hint prompts (1..255)
//   --ad-no-hint-panel              the SDK does not grant the hint prompt's panel
#include <string>
#include <vector>

namespace engine {
struct launch_options;
}

namespace engine::ads {

enum class channel { huawei, oppo, vivo, xiaomi, other };

struct ad_timer {
  bool enabled = true;
  float first = 0.0f;   // seconds before the first call
  float repeat = 0.0f;  // seconds between calls
};

struct ad_settings {
  channel store_channel = channel::other;
  std::string channel_name;  // as configured, e.g. "honor" or "samsung"
  bool honor = false;        // a Huawei build for Honor-branded devices
  bool ads_enabled = true;
  ad_timer interstitial{true, 45.0f, 45.0f};
  ad_timer treasure_box{true, 180.0f, 120.0f};
  ad_timer eye{true, 180.0f, 120.0f};
  int hint_interval = 30;
  // Whether the SDK answers the panel-block request by letting the hint prompt show its panel.
  bool hint_panel = true;
};

// The channel for a configured name; "honor" is Huawei with the Honor flag. Case is ignored.
channel channel_from_name(const std::string& name, bool& honor);
const char* channel_label(channel c);

// The build's settings.
ad_settings build_settings();
// The build's settings with the run's launch options applied. A malformed value leaves the
// build setting and is described in `problems`.
ad_settings settings_for_launch(const launch_options& o, std::vector<std::string>& problems);
// "45,45" or "off"; false when malformed.
bool parse_timer(const std::string& text, ad_timer& out);

}  // namespace engine::ads
