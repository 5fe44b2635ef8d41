#pragma once
// The local advertising SDK: its settings for the run, the message receiver, the call record
// and the overlays it shows. It ticks after the frame's update (countdowns, the banner's
// time, reward reports), so everything it calls back runs on the main thread.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ads/ad_settings.hpp"
#include "platform/app/subsystem.hpp"
#include "platform/core/math.hpp"

namespace engine {
class scene_object;
namespace ui {
class image;
class text;
}  // namespace ui
}  // namespace engine

namespace engine::ads {

class sdk_overlay;

class ads_service : public subsystem {
 public:
  // The SDK of the running engine loop, or nullptr.
  static ads_service* current();

  bool start(const launch_options& o) override;
  void after_update() override;
  void shutdown() override;

  const ad_settings& settings() const { return m_settings; }
  void set_settings(const ad_settings& s) { m_settings = s; }

  void show_interstitial();
  void show_rewarded_video(const std::string& event_id);
  void show_treasure_box();
  void panel_block();
  void show_banner();
  void open_page(const std::string& call, const std::string& notice);
  void notify(const std::string& text, float seconds, const color& background);
  bool register_callback(const std::string& event_id, std::function<void(const std::string&)> callback);
  bool unregister_callback(const std::string& event_id);
  void set_age_verification(const std::string& what, bool value);
  void set_treasure_box_handler(std::function<void()> h) { m_box_handler = std::move(h); }
  void set_panel_block_handler(std::function<void()> h) { m_panel_block_handler = std::move(h); }

  void close_interstitial();
  void close_rewarded_video();
  void report(const std::string& event_id);
  bool is_registered(const std::string& event_id) const { return m_receiver.count(event_id) != 0; }
  void set_registration_fails(bool f) { m_registration_fails = f; }

  const std::vector<std::string>& calls() const { return m_calls; }
  void clear_calls() { m_calls.clear(); }
  void record(std::string call);
  bool interstitial_showing() const { return m_interstitial.showing; }
  bool interstitial_closable() const;
  bool rewarded_showing() const { return m_rewarded.showing; }
  float rewarded_remaining() const;
  bool banner_showing() const { return m_banner.showing; }
  std::vector<std::string> notifications() const;

  // An overlay object went away (scene reset).
  void forget(const sdk_overlay& o);

 private:
  struct timed_overlay {
    bool showing = false;
    float elapsed = 0.0f;
    std::string event_id;
    scene_object* root = nullptr;
  };
  struct notice {
    std::string text;
    float seconds = 0.0f;
    float elapsed = 0.0f;
    scene_object* root = nullptr;
  };

  // Makes (once) or finds an overlay from its template; nullptr when it cannot be shown.
  scene_object* overlay(timed_overlay& o, const std::string& template_path,
                        const std::function<void(scene_object&)>& wire);
  void set_shown(timed_overlay& o, bool shown);
  void refresh_interstitial();
  void refresh_rewarded();
  void place_notices();
  void finish_rewarded();

  ad_settings m_settings;
  std::map<std::string, std::function<void(const std::string&)>> m_receiver;
  std::vector<std::string> m_calls;
  std::function<void()> m_box_handler;
  std::function<void()> m_panel_block_handler;
  bool m_registration_fails = false;
  timed_overlay m_interstitial;
  timed_overlay m_rewarded;
  timed_overlay m_banner;
  std::vector<notice> m_notices;
};

}  // namespace engine::ads
