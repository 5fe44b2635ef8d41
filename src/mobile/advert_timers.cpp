#include "mobile/advert_timers.hpp"

#include <cmath>

#include "menus/main_menu_controller.hpp"
#include "mobile/ad_helpers.hpp"
#include "platform/ads/ads.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"

namespace pellimor {

advert_timers* advert_timers::Instance = nullptr;

namespace {
int whole_seconds(float s) { return static_cast<int>(std::lround(s)); }
}  // namespace

void advert_timers::awake() {
  if (Instance) return;
  Instance = this;
  engine::world::instance().dont_destroy_on_load(game_object());
  const auto& s = engine::ads::settings();
  boxEnabled = s.treasure_box.enabled;
  boxFirstTime = whole_seconds(s.treasure_box.first);
  boxRepeatTime = whole_seconds(s.treasure_box.repeat);
  adEnabled = s.interstitial.enabled;
  adFirstTime = whole_seconds(s.interstitial.first);
  adRepeatTime = whole_seconds(s.interstitial.repeat);
  engine::ads::set_treasure_box_handler([] {
    if (Instance) Instance->ShowBoxHanler();
  });
  engine::ads::set_panel_block_handler([] {
    if (Instance) Instance->IsADBlock();
  });
  // The main menu's touch handlers ask for adverts through these; they stay empty where the
  // advert layer does not run.
  main_menu_controller::s_show_interstitial = &ad_helpers::ShowInterstitialAd;
  main_menu_controller::s_show_treasure_box = &ad_helpers::BaoXiang;
}

void advert_timers::start() {
  if (Instance != this) return;
  ad_helpers::PanelBlock();
  if (boxPanel) boxPanel->set_active(false);
  if (boxEnabled) schedule(&advert_timers::RepeatBox, boxFirstTime, boxRepeatTime);
  if (adEnabled) schedule(&advert_timers::RepeatAd, adFirstTime, adRepeatTime);
}

void advert_timers::on_destroy() {
  if (Instance != this) return;
  Instance = nullptr;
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

void advert_timers::RepeatBox() { ad_helpers::BaoXiang(); }

void advert_timers::RepeatAd() { ad_helpers::ShowInterstitialAd(); }

void advert_timers::ShowBoxHanler() {
  if (boxPanel) boxPanel->set_active(true);
}

void advert_timers::IsADBlock() { isADBlock = true; }

}  // namespace pellimor
