/*
 * Forwards the game's free-function calls to the ads_service of the running engine loop, which is
 * looked up anew on each call, so no pointer to it is kept here. Actions and callback registration
 * go through with_sdk, which logs a warning when there is no service. The handler setters and the
 * control functions skip quietly instead, and queries then answer false, zero or an empty list.
 * Settings are the exception: without a service they come from the build's defaults.
 */
#include "platform/ads/ads.hpp"

#include <algorithm>

#include "platform/ads/ads_service.hpp"
#include "platform/core/log.hpp"

namespace engine::ads {
namespace {

const color k_notice_background{0.08f, 0.08f, 0.1f, 0.88f};

// Without an engine loop (no SDK) calls do nothing; registration fails.
template <class F> void with_sdk(const char* call, F&& f) {
  // The functor runs before this function returns, so the lambdas below can capture their
  // arguments by reference.
  if (auto* s = ads_service::current())
    f(*s);
  else
    log::warning(std::string("ads: no SDK for ") + call);
}

const ad_settings& fallback_settings() {
  // Built on first use and kept for the life of the program, because settings() and channel_name()
  // hand out references into it.
  static const ad_settings s = build_settings();
  return s;
}

}  // namespace

const ad_settings& settings() {
  auto* s = ads_service::current();
  // With a service this refers to its live settings, so a later control::set_settings shows
  // through a reference already held.
  return s ? s->settings() : fallback_settings();
}
bool enabled() { return settings().ads_enabled; }
channel current_channel() { return settings().store_channel; }
bool is_honor() { return settings().honor; }
const std::string& channel_name() { return settings().channel_name; }

void show_interstitial() {
  with_sdk("interstitial", [](ads_service& s) { s.show_interstitial(); });
}
void show_rewarded_video(const std::string& event_id) {
  with_sdk("rewarded video", [&](ads_service& s) { s.show_rewarded_video(event_id); });
}
void show_treasure_box() {
  with_sdk("treasure box", [](ads_service& s) { s.show_treasure_box(); });
}
void panel_block() {
  with_sdk("panel block", [](ads_service& s) { s.panel_block(); });
}
void show_banner() {
  with_sdk("banner", [](ads_service& s) { s.show_banner(); });
}
void open_privacy_policy() {
  // The first string is the name written to the call record, the second the notice the player
  // sees.
  with_sdk("privacy policy", [](ads_service& s) { s.open_page("privacy", "SDK：打开隐私政策"); });
}
void contact_customer_service() {
  with_sdk("customer service", [](ads_service& s) { s.open_page("service", "SDK：联系客服"); });
}
void show_more_games() {
  with_sdk("more games", [](ads_service& s) { s.open_page("more_games", "SDK：更多精彩游戏"); });
}
void clean_package_data() {
  with_sdk("clean package data", [](ads_service& s) { s.open_page("clean_package", "SDK：清除应用数据"); });
}
void notify(const std::string& text, float seconds) { notify(text, seconds, k_notice_background); }
void notify(const std::string& text, float seconds, const color& background) {
  with_sdk("notification", [&](ads_service& s) { s.notify(text, seconds, background); });
}

bool register_callback(const std::string& event_id, reward_callback callback) {
  // Stays false when with_sdk finds no service, so the caller sees a failed registration.
  bool ok = false;
  with_sdk("register", [&](ads_service& s) { ok = s.register_callback(event_id, std::move(callback)); });
  return ok;
}
bool unregister_callback(const std::string& event_id) {
  bool ok = false;
  with_sdk("unregister", [&](ads_service& s) { ok = s.unregister_callback(event_id); });
  return ok;
}

void set_age_verification_loading_panel(bool shown) {
  with_sdk("age verification", [&](ads_service& s) { s.set_age_verification("loading_panel", shown); });
}
void set_age_verification_log(bool on) {
  with_sdk("age verification", [&](ads_service& s) { s.set_age_verification("log", on); });
}

void set_treasure_box_handler(std::function<void()> handler) {
  // Without a service the handler is dropped, not stored for later; it has to be set again once an
  // engine loop runs.
  if (auto* s = ads_service::current()) s->set_treasure_box_handler(std::move(handler));
}
void set_panel_block_handler(std::function<void()> handler) {
  if (auto* s = ads_service::current()) s->set_panel_block_handler(std::move(handler));
}

namespace control {
namespace {
const std::vector<std::string>& no_calls() {
  // A static empty list gives calls() something to refer to when there is no service.
  static const std::vector<std::string> none;
  return none;
}
}  // namespace

const std::vector<std::string>& calls() {
  auto* s = ads_service::current();
  // This is the live record, not a copy: it grows with later calls and empties on clear_calls.
  return s ? s->calls() : no_calls();
}
void clear_calls() {
  if (auto* s = ads_service::current()) s->clear_calls();
}
int count(const std::string& call) {
  const auto& c = calls();
  // Only whole lines match. After one shown and one ignored interstitial, count("interstitial") is
  // 1, and a rewarded video must be asked for with its identifier.
  return static_cast<int>(std::count(c.begin(), c.end(), call));
}
bool interstitial_showing() {
  auto* s = ads_service::current();
  return s && s->interstitial_showing();
}
bool interstitial_closable() {
  auto* s = ads_service::current();
  return s && s->interstitial_closable();
}
bool rewarded_showing() {
  auto* s = ads_service::current();
  return s && s->rewarded_showing();
}
float rewarded_remaining() {
  auto* s = ads_service::current();
  return s ? s->rewarded_remaining() : 0.0f;
}
bool banner_showing() {
  auto* s = ads_service::current();
  return s && s->banner_showing();
}
std::vector<std::string> notifications() {
  auto* s = ads_service::current();
  return s ? s->notifications() : std::vector<std::string>{};
}
void close_interstitial() {
  // The service ignores this until the close delay has passed, just as the hidden button would.
  if (auto* s = ads_service::current()) s->close_interstitial();
}
void close_rewarded_video() {
  if (auto* s = ads_service::current()) s->close_rewarded_video();
}
void report(const std::string& event_id) {
  // Goes straight to the receiver: no video needs to be showing, and no "reward" line is recorded.
  if (auto* s = ads_service::current()) s->report(event_id);
}
bool is_registered(const std::string& event_id) {
  auto* s = ads_service::current();
  return s && s->is_registered(event_id);
}
void set_registration_fails(bool fails) {
  if (auto* s = ads_service::current()) s->set_registration_fails(fails);
}
void set_settings(const ad_settings& settings) {
  // Replaces the settings as a whole but leaves adverts already on screen running.
  if (auto* s = ads_service::current()) s->set_settings(settings);
}
}  // namespace control

}  // namespace engine::ads
