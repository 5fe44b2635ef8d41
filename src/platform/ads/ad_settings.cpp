/*
 * Builds the advert configuration in two layers: compile-time definitions give a complete set of
 * settings, then launch options replace single values of it. Both layers pass through the same
 * channel and timer parsers, which write their result through a reference. Launch text that does
 * not parse leaves the earlier value standing and adds a message for the caller.
 */
#include "platform/ads/ad_settings.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/app/launch_options.hpp"
#include "platform/core/number_text.hpp"

// Build settings: a build for another store passes e.g. -DPELLIMOR_AD_CHANNEL="vivo".
#ifndef PELLIMOR_AD_CHANNEL
#define PELLIMOR_AD_CHANNEL "oppo"
#endif
#ifndef PELLIMOR_ADS_ENABLED
#define PELLIMOR_ADS_ENABLED 1
#endif
#ifndef PELLIMOR_AD_INTERSTITIAL_TIMER
#define PELLIMOR_AD_INTERSTITIAL_TIMER "45,45"
#endif
#ifndef PELLIMOR_AD_BOX_TIMER
#define PELLIMOR_AD_BOX_TIMER "180,120"
#endif
#ifndef PELLIMOR_AD_EYE_TIMER
#define PELLIMOR_AD_EYE_TIMER "180,120"
#endif
#ifndef PELLIMOR_AD_HINT_INTERVAL
#define PELLIMOR_AD_HINT_INTERVAL 30
#endif

namespace engine::ads {
namespace {

// The flag is true for options whose value settings_for_launch reads, false for those it only
// tests with has().
const option_registration k_channel("--ad-channel", true, "advert channel: huawei, honor, oppo, vivo, xiaomi or other");
const option_registration k_no_ads("--no-ads", false, "no advert timers and no advert overlays");
const option_registration k_interstitial("--ad-interstitial-timer", true, "timed interstitials: FIRST,REPEAT seconds or off");
const option_registration k_box("--ad-box-timer", true, "treasure-box offer: FIRST,REPEAT seconds or off");
const option_registration k_eye("--ad-eye-timer", true, "eye-care panel: FIRST,REPEAT seconds or off");
const option_registration k_hint("--ad-hint-interval", true, "seconds between hint prompts (1..255)");
const option_registration k_no_hint_panel("--ad-no-hint-panel", false, "the SDK does not grant the hint prompt's panel");

std::string lower(std::string s) {
  // tolower is undefined for negative values other than EOF, so bytes go in as unsigned char.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

bool parse_seconds(const std::string& s, float& out) {
  float v = 0.0f;
  // out stays untouched on failure; zero passes, infinities and NaN do not.
  if (!parse_float(s, v) || !std::isfinite(v) || v < 0.0f) return false;
  out = v;
  return true;
}

void set_channel(ad_settings& s, const std::string& name) {
  s.channel_name = name;
  s.store_channel = channel_from_name(name, s.honor);
}

}  // namespace

channel channel_from_name(const std::string& name, bool& honor) {
  const std::string n = lower(name);
  // Written on every call, so replacing an honor build's channel with vivo also clears the flag.
  honor = n == "honor";
  if (n == "huawei" || n == "honor") return channel::huawei;
  if (n == "oppo") return channel::oppo;
  if (n == "vivo") return channel::vivo;
  if (n == "xiaomi") return channel::xiaomi;
  return channel::other;
}

// Honor builds read "huawei" here, as the flag is not part of the enum.
const char* channel_label(channel c) {
  switch (c) {
    case channel::huawei: return "huawei";
    case channel::oppo: return "oppo";
    case channel::vivo: return "vivo";
    case channel::xiaomi: return "xiaomi";
    case channel::other: break;
  }
  return "other";
}

bool parse_timer(const std::string& text, ad_timer& out) {
  // Only the enabled flag changes, so the delays already in out survive.
  if (lower(text) == "off") {
    out.enabled = false;
    return true;
  }
  auto comma = text.find(',');
  if (comma == std::string::npos) return false;
  // Filled apart from out, so a bad second number cannot leave out half changed: "45,x" fails with
  // out as it was.
  ad_timer t;
  if (!parse_seconds(text.substr(0, comma), t.first) || !parse_seconds(text.substr(comma + 1), t.repeat)) return false;
  // A zero interval would call every frame; an advert timer never means that.
  if (t.repeat <= 0.0f) return false;
  t.enabled = true;
  out = t;
  return true;
}

ad_settings build_settings() {
  ad_settings s;
  set_channel(s, PELLIMOR_AD_CHANNEL);
  parse_timer(PELLIMOR_AD_INTERSTITIAL_TIMER, s.interstitial);
  parse_timer(PELLIMOR_AD_BOX_TIMER, s.treasure_box);
  parse_timer(PELLIMOR_AD_EYE_TIMER, s.eye);
  s.ads_enabled = PELLIMOR_ADS_ENABLED != 0;
  // The timers carry their own flags, so they are switched off along with the adverts as a whole.
  if (!s.ads_enabled) s.interstitial.enabled = s.treasure_box.enabled = s.eye.enabled = false;
  // A defined 0 becomes 1 and 300 becomes 255.
  s.hint_interval = std::clamp(PELLIMOR_AD_HINT_INTERVAL, 1, 255);
  return s;
}

ad_settings settings_for_launch(const launch_options& o, std::vector<std::string>& problems) {
  ad_settings s = build_settings();
  if (o.has("--ad-channel")) set_channel(s, o.value("--ad-channel"));
  if (o.has("--ad-no-hint-panel")) s.hint_panel = false;
  const std::pair<const char*, ad_timer*> timers[] = {
      {"--ad-interstitial-timer", &s.interstitial}, {"--ad-box-timer", &s.treasure_box}, {"--ad-eye-timer", &s.eye}};
  for (auto& [name, timer] : timers)
    if (o.has(name) && !parse_timer(o.value(name), *timer))
      problems.push_back(std::string(name) + " needs FIRST,REPEAT seconds or off, not \"" + o.value(name) + "\"");
  if (o.has("--ad-hint-interval")) {
    float v = 0.0f;
    if (parse_seconds(o.value("--ad-hint-interval"), v) && v >= 1.0f && v <= 255.0f)
      s.hint_interval = static_cast<int>(v);
    else
      problems.push_back("--ad-hint-interval needs whole seconds from 1 to 255, not \"" + o.value("--ad-hint-interval") + "\"");
  }
  // Applied after the timer options, so --ad-box-timer 10,20 together with --no-ads still ends
  // with that timer off.
  if (o.has("--no-ads")) {
    s.ads_enabled = false;
    s.interstitial.enabled = s.treasure_box.enabled = s.eye.enabled = false;
  }
  return s;
}

}  // namespace engine::ads
