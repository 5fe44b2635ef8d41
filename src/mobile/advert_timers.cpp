/*
 * Runs two independent timers that ask the SDK for a treasure box and an interstitial, and takes
 * the SDK's calls through two handlers. awake claims the single instance, copies the settings and
 * installs the handlers and the main menu's hooks; start then begins the timers, and on_destroy
 * takes the handlers and hooks away again.
 */
#include "mobile/advert_timers.hpp"

#include <cmath>

#include "menus/main_menu_controller.hpp"
#include "mobile/ad_helpers.hpp"
#include "platform/ads/ads.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"

namespace pellimor {

advert_timers* advert_timers::s_instance = nullptr;

namespace {
// Rounds to the nearest second: 44.6 becomes 45, while 0.4 becomes 0, which as a repeat interval
// makes the timer fire once.
int whole_seconds(float s) { return static_cast<int>(std::lround(s)); }
}  // namespace

void advert_timers::awake() {
  // A second copy leaves before touching the shared handlers, and start and on_destroy skip it
  // too, so its removal cannot unhook the first.
  if (s_instance) return;
  s_instance = this;
  engine::world::instance().dont_destroy_on_load(game_object());
  const auto& s = engine::ads::settings();
  m_box_enabled = s.treasure_box.enabled;
  m_box_first_time = whole_seconds(s.treasure_box.first);
  m_box_repeat_time = whole_seconds(s.treasure_box.repeat);
  m_ad_enabled = s.interstitial.enabled;
  m_ad_first_time = whole_seconds(s.interstitial.first);
  m_ad_repeat_time = whole_seconds(s.interstitial.repeat);
  // Looks up s_instance at call time instead of capturing this, so a call after on_destroy finds
  // null and does nothing.
  engine::ads::set_treasure_box_handler([] {
    if (s_instance) s_instance->show_box_handler();
  });
  engine::ads::set_panel_block_handler([] {
    if (s_instance) s_instance->allow_panel();
  });
  // The main menu's touch handlers ask for adverts through these; they stay empty where the
  // advert layer does not run.
  main_menu_controller::s_show_interstitial = &ad_helpers::show_interstitial;
  main_menu_controller::s_show_treasure_box = &ad_helpers::show_treasure_box;
}

void advert_timers::start() {
  if (s_instance != this) return;
  // Asked for after awake has installed the handler, so the answer has somewhere to arrive.
  ad_helpers::request_panel_block();
  if (m_box_panel) m_box_panel->set_active(false);
  // With first 180 and repeat 120 the box is asked for at 180, 300 and 420 seconds.
  if (m_box_enabled) schedule(&advert_timers::repeat_box, m_box_first_time, m_box_repeat_time);
  if (m_ad_enabled) schedule(&advert_timers::repeat_ad, m_ad_first_time, m_ad_repeat_time);
}

void advert_timers::on_destroy() {
  if (s_instance != this) return;
  s_instance = nullptr;
  engine::ads::set_treasure_box_handler({});
  engine::ads::set_panel_block_handler({});
  main_menu_controller::s_show_interstitial = nullptr;
  main_menu_controller::s_show_treasure_box = nullptr;
}

void advert_timers::schedule(void (advert_timers::*call)(), int first, int repeat) {
  auto fn = [this, call] { (this->*call)(); };
  // An interval of zero would mean every frame; such a timer fires once.
  if (repeat > 0)
    invoke_repeating(fn, static_cast<float>(first), static_cast<float>(repeat));
  else
    invoke(fn, static_cast<float>(first));
}

void advert_timers::repeat_box() { ad_helpers::show_treasure_box(); }

void advert_timers::repeat_ad() { ad_helpers::show_interstitial(); }

void advert_timers::show_box_handler() {
  if (m_box_panel) m_box_panel->set_active(true);
}

// Nothing in this class sets it back to false; hint_prompt::show reads it each time a prompt
// opens.
void advert_timers::allow_panel() { m_panel_allowed = true; }

}  // namespace pellimor
