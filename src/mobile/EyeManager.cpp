/*
 * Runs a timer that shows the eye panel together with an interstitial and leaves hiding it to
 * HideEye. Awake replaces the default times with the advert settings, so it has to run before
 * start schedules anything. Without a panel the interstitial is still requested.
 */
#include "mobile/EyeManager.hpp"

#include "mobile/AdEventUtils.hpp"
#include "platform/ads/ads.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"

EyeManager* EyeManager::Instance = nullptr;

void EyeManager::awake() {
  Instance = this;
  engine::world::instance().dont_destroy_on_load(game_object());
  const auto& s = engine::ads::settings();
  b_timerEnabled = s.eye.enabled;
  firstTime = s.eye.first;
  repeatTime = s.eye.repeat;
}

void EyeManager::start() {
  if (eyePanel) eyePanel->set_active(false);
  if (!b_timerEnabled) return;
  // A repeat time of zero or less gives a single showing after firstTime.
  if (repeatTime > 0.0f)
    invoke_repeating([this] { RepeatEye(); }, firstTime, repeatTime);
  else
    invoke([this] { RepeatEye(); }, firstTime);
}

void EyeManager::on_destroy() {
  // If another copy has taken over Instance, its pointer must survive this one's destruction.
  if (Instance == this) Instance = nullptr;
}

void EyeManager::RepeatEye() {
  engine::log::info("RepeatEye");
  ShowEye();
}

void EyeManager::ShowEye() {
  engine::log::info("ShowEye");
  if (eyePanel) eyePanel->set_active(true);
  AdEventUtils::ShowInterstitialAd();
}

void EyeManager::HideEye() {
  engine::log::info("HideEye");
  if (eyePanel) eyePanel->set_active(false);
}
