#pragma once
// The advertising and distribution-channel SDK as the game reaches it. On this build a local
// SDK stands in for the store's: every call has a visible effect on screen and in the call
// record, and nothing goes over a network.
//   - An interstitial covers the screen ("广告") and takes the pointer; its close button
//     appears after 3 s. A second one while a full-screen advert shows is ignored.
//   - A rewarded video covers the screen with a 5 s countdown, then reports its event
//     identifier to the message receiver on the main thread, which runs the callback
//     registered for it. Closing it early reports nothing. The empty identifier is the SDK's
//     own treasure-box reward.
//   - A banner is a strip along the bottom edge for 10 s.
//   - The treasure-box offer calls the handler the game set (its box panel).
//   - The panel-block request, the channel pages, clean package data and the age-verification
//     switches show a short notification naming what the store's SDK would open.
// With adverts off (`--no-ads`) no advert, box offer or start-up notice appears (the calls are
// still recorded); the channel pages still answer a tap with their notice.
#include <functional>
#include <string>
#include <vector>

#include "platform/ads/ad_settings.hpp"
#include "platform/core/math.hpp"

namespace engine::ads {

inline constexpr float c_interstitial_close_delay = 3.0f;
inline constexpr float c_rewarded_duration = 5.0f;
inline constexpr float c_banner_duration = 10.0f;
inline constexpr float c_notice_seconds = 2.5f;

// The settings of this run (the build's defaults when no engine loop runs).
const ad_settings& settings();
bool enabled();
channel current_channel();
bool is_honor();
const std::string& channel_name();

void show_interstitial();
void show_rewarded_video(const std::string& event_id);
void show_treasure_box();
void panel_block();
void show_banner();
void open_privacy_policy();
void contact_customer_service();
void show_more_games();
void clean_package_data();
void notify(const std::string& text, float seconds);
void notify(const std::string& text, float seconds, const color& background);

// The message receiver: one callback per event identifier. Registering an identifier that is
// empty or already registered fails; so does unregistering one that is not.
using reward_callback = std::function<void(const std::string& event_id)>;
bool register_callback(const std::string& event_id, reward_callback callback);
bool unregister_callback(const std::string& event_id);

// The age-verification component.
void set_age_verification_loading_panel(bool shown);
void set_age_verification_log(bool on);

// What the SDK calls back in the game: the treasure-box offer, and the answer to the
// panel-block request (the hint prompt's panel may show). Empty functions clear them.
void set_treasure_box_handler(std::function<void()> handler);
void set_panel_block_handler(std::function<void()> handler);

namespace control {
// "interstitial", "rewarded <id>", "reward <id>", "treasure_box", "banner", "privacy" ...
// in call order; see ads_service.cpp for the full list.
const std::vector<std::string>& calls();
void clear_calls();
int count(const std::string& call);
bool interstitial_showing();
bool interstitial_closable();
bool rewarded_showing();
float rewarded_remaining();
bool banner_showing();
std::vector<std::string> notifications();
// As the overlays' close buttons do.
void close_interstitial();
void close_rewarded_video();
// The receiver reports an identifier now, as the store's SDK would.
void report(const std::string& event_id);
bool is_registered(const std::string& event_id);
void set_registration_fails(bool fails);
void set_settings(const ad_settings& s);
}  // namespace control

}  // namespace engine::ads
