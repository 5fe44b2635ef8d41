/*
 * Runs simulated adverts as a state machine driven by after_update: a show call records itself,
 * makes or reuses the overlay, zeroes its clock and marks it showing, and the frame tick then
 * advances the clocks. A rewarded video that reaches its full time goes through finish_rewarded to
 * the callback registered for its identifier, while closing it early skips that path. Notices form
 * a separate short-lived list with an overlay each. Overlays belong to the world, so the root
 * pointers here are only borrowed, and forget clears them when an overlay object goes away.
 */
#include "platform/ads/ads_service.hpp"

#include <algorithm>
#include <cmath>

#include "platform/ads/ads.hpp"
#include "platform/ads/sdk_overlay.hpp"
#include "platform/app/engine_loop.hpp"
#include "platform/app/launch_options.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/io/resources.hpp"
#include "platform/scene/data_error.hpp"
#include "platform/scene/scene_loader.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"

// The call record, one line per call:
//   interstitial | interstitial ignored | interstitial closed
//   rewarded <id> | rewarded ignored <id> | rewarded closed <id> | reward <id>
//   treasure_box | panel_block | banner | privacy | service | more_games | clean_package
//   register <id> ok|failed | unregister <id> ok|failed
//   age_verification loading_panel on|off | age_verification log on|off | notify <text>
// With adverts off, the calls that would show an advert are recorded with " (ads off)".

namespace engine::ads {
namespace {

const subsystem_registration<ads_service> registered(30);

const char* const k_interstitial_template = "gameobjects/mobile/sdk_interstitial";
const char* const k_rewarded_template = "gameobjects/mobile/sdk_rewarded_video";
const char* const k_banner_template = "gameobjects/mobile/sdk_banner";
const char* const k_notice_template = "gameobjects/mobile/sdk_notification";
constexpr std::size_t k_max_notices = 4;
// Small, at the right edge above the banner's strip, stacking upwards: clear of the title, which
// stands in the upper middle of every screen.
constexpr float k_notice_bottom = 80.0f;
constexpr float k_notice_step = 38.0f;

ui::text* text_at(scene_object* root, const char* path) {
  if (!root) return nullptr;
  auto* t = root->transform().find(path);
  return t ? t->game_object().get_component<ui::text>() : nullptr;
}

// The listener looks the service up at click time instead of holding a pointer to it, so a click
// after the engine loop is gone does nothing. A template without this path or button is left
// unwired.
void when_clicked(scene_object& root, const char* path, void (ads_service::*action)()) {
  auto* t = root.transform().find(path);
  auto* b = t ? t->game_object().get_component<ui::button>() : nullptr;
  if (!b) return;
  b->on_click().add_listener([action] {
    if (auto* s = ads_service::current()) (s->*action)();
  });
}

// A template instance kept across scene loads, or nullptr when the template is missing.
scene_object* make_overlay(const std::string& template_path) {
  // A broken overlay costs the advert, never the game.
  try {
    const object_template* t = resources::load_template(template_path);
    if (!t) {
      log::error("ads: no overlay template " + template_path);
      return nullptr;
    }
    scene_object& root = instantiate(*t);
    root.add_component<sdk_overlay>();
    world::instance().dont_destroy_on_load(root);
    return &root;
  } catch (const data_error& e) {
    log::error(std::string("ads: ") + e.what());
    return nullptr;
  }
}

}  // namespace

ads_service* ads_service::current() {
  auto* loop = engine_loop::current();
  return loop ? loop->find_subsystem<ads_service>() : nullptr;
}

bool ads_service::start(const launch_options& o) {
  std::vector<std::string> problems;
  m_settings = settings_for_launch(o, problems);
  // Malformed options are not fatal: the build's values stay and the service still starts.
  for (auto& p : problems) log::warning("ads: " + p);
  return true;
}

void ads_service::shutdown() {
  // The world has already taken the overlays away, or is about to.
  m_interstitial = {};
  m_rewarded = {};
  m_banner = {};
  m_notices.clear();
  m_receiver.clear();
  m_box_handler = nullptr;
  m_panel_block_handler = nullptr;
}

// rfind with position 0 only matches at the start, so it works as a prefix test. The record keeps
// the full text even where the log line is shortened or left out.
void ads_service::record(std::string call) {
  // One line per event in English: the game's reward registry reports its own registrations,
  // and a notification's text is in the player's language, not the log's.
  if (call.rfind("notify ", 0) == 0)
    log::info("ads: notification shown");
  else if (call.rfind("register ", 0) != 0 && call.rfind("unregister ", 0) != 0)
    log::info("ads: " + call);
  m_calls.push_back(std::move(call));
}

void ads_service::forget(const sdk_overlay& o) {
  scene_object* root = &o.game_object();
  // A null root makes the next show call build a fresh overlay instead of touching the destroyed
  // object; clearing showing also ends that advert, so a rewarded video lost this way reports no
  // reward.
  for (auto* t : {&m_interstitial, &m_rewarded, &m_banner})
    if (t->root == root) {
      t->root = nullptr;
      t->showing = false;
    }
  std::erase_if(m_notices, [root](const notice& n) { return n.root == root; });
}

scene_object* ads_service::overlay(timed_overlay& o, const std::string& template_path,
                                   const std::function<void(scene_object&)>& wire) {
  // wire runs only on creation; running it on each show would add another click listener every
  // time. A failed creation leaves root null, so the next show tries again.
  if (!o.root) {
    o.root = make_overlay(template_path);
    if (o.root && wire) wire(*o.root);
  }
  return o.root;
}

void ads_service::set_shown(timed_overlay& o, bool shown) {
  // Set even without a root, so a rewarded video whose template is missing still counts down and
  // reports its identifier.
  o.showing = shown;
  if (o.root) o.root->set_active(shown);
}

// ---- adverts ----

void ads_service::show_interstitial() {
  if (!m_settings.ads_enabled) return record("interstitial (ads off)");
  if (m_interstitial.showing || m_rewarded.showing) return record("interstitial ignored");
  record("interstitial");
  overlay(m_interstitial, k_interstitial_template,
          [](scene_object& root) { when_clicked(root, "close", &ads_service::close_interstitial); });
  m_interstitial.elapsed = 0.0f;
  set_shown(m_interstitial, true);
  // Refreshing at once hides the close button and resets the countdown left over from an earlier
  // showing.
  refresh_interstitial();
}

bool ads_service::interstitial_closable() const {
  // The tolerance absorbs rounding in the summed frame times: 2.99995 s already counts as 3 s.
  return m_interstitial.showing && m_interstitial.elapsed + 1e-4f >= c_interstitial_close_delay;
}

void ads_service::close_interstitial() {
  // The delay is enforced here as well as by hiding the button, so no other caller can close the
  // advert early.
  if (!interstitial_closable()) return;
  record("interstitial closed");
  set_shown(m_interstitial, false);
}

void ads_service::refresh_interstitial() {
  scene_object* root = m_interstitial.root;
  if (!root) return;
  const bool closable = interstitial_closable();
  if (auto* close = root->transform().find("close")) close->game_object().set_active(closable);
  if (auto* t = text_at(root, "countdown")) {
    t->game_object().set_active(!closable);
    // Rounds up so the text shows the second in progress: 0.5 s elapsed leaves 2.4999, shown as 3.
    // The lower bound of 1 covers the hidden text once closing is allowed.
    const int left = static_cast<int>(std::ceil(c_interstitial_close_delay - m_interstitial.elapsed - 1e-4f));
    t->set_text(std::to_string(std::max(left, 1)));
  }
}

void ads_service::show_rewarded_video(const std::string& event_id) {
  if (!m_settings.ads_enabled) return record("rewarded " + event_id + " (ads off)");
  // Only another rewarded video blocks this one; an interstitial on screen does not.
  if (m_rewarded.showing) return record("rewarded ignored " + event_id);
  record("rewarded " + event_id);
  overlay(m_rewarded, k_rewarded_template,
          [](scene_object& root) { when_clicked(root, "close", &ads_service::close_rewarded_video); });
  m_rewarded.elapsed = 0.0f;
  m_rewarded.event_id = event_id;
  set_shown(m_rewarded, true);
  refresh_rewarded();
}

float ads_service::rewarded_remaining() const {
  return m_rewarded.showing ? std::max(c_rewarded_duration - m_rewarded.elapsed, 0.0f) : 0.0f;
}

void ads_service::close_rewarded_video() {
  if (!m_rewarded.showing) return;
  record("rewarded closed " + m_rewarded.event_id);
  set_shown(m_rewarded, false);
}

void ads_service::refresh_rewarded() {
  scene_object* root = m_rewarded.root;
  if (!root) return;
  if (auto* t = text_at(root, "countdown")) {
    // Subtracting the tolerance before rounding up keeps 4.00005 s left from showing as 5.
    const int left = static_cast<int>(std::ceil(rewarded_remaining() - 1e-4f));
    t->set_text(std::to_string(std::max(left, 0)) + " 秒后获得奖励");
  }
  if (auto* f = root->transform().find("progress/fill"))
    if (auto* img = f->game_object().get_component<ui::image>())
      img->set_fill_amount(m_rewarded.elapsed / c_rewarded_duration);
}

void ads_service::finish_rewarded() {
  // Copied and hidden before reporting: the callback may ask for another rewarded video, which
  // would overwrite event_id and would be ignored while this one still counted as showing.
  const std::string id = m_rewarded.event_id;
  set_shown(m_rewarded, false);
  record("reward " + id);
  // The treasure box asks with no identifier: the SDK hands out its own reward.
  if (id.empty()) notify("SDK：宝箱奖励已发放", c_notice_seconds, color(0.45f, 0.3f, 0.02f, 0.92f));
  report(id);
}

void ads_service::report(const std::string& event_id) {
  // register_callback refuses the empty identifier, so the treasure box's reward ends in the quiet
  // return below.
  auto it = m_receiver.find(event_id);
  if (it == m_receiver.end()) {
    if (!event_id.empty()) log::info("ads: no callback registered for event " + event_id);
    return;
  }
  auto callback = it->second;  // the callback may unregister itself
  callback(event_id);
}

void ads_service::show_treasure_box() {
  if (!m_settings.ads_enabled) return record("treasure_box (ads off)");
  record("treasure_box");
  if (m_box_handler)
    m_box_handler();
  else
    log::warning("ads: the treasure-box offer has no panel to show");
}

void ads_service::panel_block() {
  if (!m_settings.ads_enabled) return record("panel_block (ads off)");
  record("panel_block");
  notify("SDK：广告面板请求", c_notice_seconds, color(0.08f, 0.08f, 0.1f, 0.88f));
  // The notice appears either way; the game's handler runs only when the settings grant the panel.
  if (m_settings.hint_panel && m_panel_block_handler) m_panel_block_handler();
}

void ads_service::show_banner() {
  if (!m_settings.ads_enabled) return record("banner (ads off)");
  record("banner");
  overlay(m_banner, k_banner_template, {});
  m_banner.elapsed = 0.0f;  // a new banner runs its full time
  set_shown(m_banner, true);
}

// ---- pages, notices, receiver ----

void ads_service::open_page(const std::string& call, const std::string& text) {
  record(call);
  notify(text, c_notice_seconds, color(0.08f, 0.08f, 0.1f, 0.88f));
}

void ads_service::notify(const std::string& text, float seconds, const color& background) {
  record("notify " + text);
  // Unlike the adverts, each notice gets its own overlay, since up to four show together. If the
  // overlay cannot be made, the call is recorded but notifications() does not list it.
  scene_object* root = make_overlay(k_notice_template);
  if (!root) return;
  if (auto* t = text_at(root, "background/text")) t->set_text(text);
  if (auto* b = root->transform().find("background"))
    if (auto* img = b->game_object().get_component<ui::image>()) img->set_color(background);
  // Negative durations become 0, which ends the notice at the next after_update.
  m_notices.push_back({text, std::max(seconds, 0.0f), 0.0f, root});
  // The oldest make room.
  while (m_notices.size() > k_max_notices) {
    // The root is saved and the entry erased before the destroy, so a forget triggered by it finds
    // nothing left to remove.
    scene_object* old = m_notices.front().root;
    m_notices.erase(m_notices.begin());
    if (old) world::instance().destroy(*old);
  }
  place_notices();
}

void ads_service::place_notices() {
  for (std::size_t i = 0; i < m_notices.size(); ++i) {
    auto* b = m_notices[i].root ? m_notices[i].root->transform().find("background") : nullptr;
    auto* r = b ? b->game_object().get_component<ui::rect_transform>() : nullptr;
    // The newest notice takes the lowest slot: with three, the heights from oldest to newest are
    // 156, 118 and 80.
    if (r) r->set_anchored_position({-8.0f, k_notice_bottom + k_notice_step * static_cast<float>(m_notices.size() - 1 - i)});
  }
}

std::vector<std::string> ads_service::notifications() const {
  std::vector<std::string> out;
  for (auto& n : m_notices) out.push_back(n.text);
  return out;
}

bool ads_service::register_callback(const std::string& event_id, std::function<void(const std::string&)> callback) {
  // The callback is moved only on success. To replace a callback, the old one must be unregistered
  // first.
  const bool ok = !m_registration_fails && !event_id.empty() && callback && !m_receiver.count(event_id);
  if (ok) m_receiver.emplace(event_id, std::move(callback));
  record("register " + event_id + (ok ? " ok" : " failed"));
  return ok;
}

bool ads_service::unregister_callback(const std::string& event_id) {
  const bool ok = m_receiver.erase(event_id) > 0;
  record("unregister " + event_id + (ok ? " ok" : " failed"));
  return ok;
}

void ads_service::set_age_verification(const std::string& what, bool value) {
  // With adverts off the switch is still recorded, but no notice appears. A what other than "log"
  // gets the loading-panel text.
  record("age_verification " + what + (value ? " on" : " off"));
  if (!m_settings.ads_enabled) return;
  const std::string text = what == "log" ? (value ? "打开屏幕日志" : "关闭屏幕日志")
                                         : (value ? "显示加载面板" : "隐藏加载面板");
  notify("SDK：实名认证 · " + text, c_notice_seconds, color(0.08f, 0.08f, 0.1f, 0.88f));
}

// ---- per frame ----

void ads_service::after_update() {
  const float dt = time::delta();
  // The interstitial has no end time: its clock only unlocks the close button, and it stays until
  // closed.
  if (m_interstitial.showing) {
    m_interstitial.elapsed += dt;
    refresh_interstitial();
  }
  if (m_banner.showing) {
    m_banner.elapsed += dt;
    if (m_banner.elapsed + 1e-4f >= c_banner_duration) set_shown(m_banner, false);
  }
  bool gone = false;
  for (auto it = m_notices.begin(); it != m_notices.end();) {
    it->elapsed += dt;
    if (it->elapsed + 1e-4f >= it->seconds) {
      if (it->root) world::instance().destroy(*it->root);
      it = m_notices.erase(it);
      gone = true;
    } else {
      ++it;
    }
  }
  if (gone) place_notices();
  // Last: the reward's callback may show further adverts.
  if (m_rewarded.showing) {
    m_rewarded.elapsed += dt;
    if (m_rewarded.elapsed + 1e-4f >= c_rewarded_duration)
      finish_rewarded();
    else
      refresh_rewarded();
  }
}

}  // namespace engine::ads
