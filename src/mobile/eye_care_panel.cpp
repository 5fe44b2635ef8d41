#include "mobile/eye_care_panel.hpp"

#include "mobile/ad_helpers.hpp"
#include "platform/ads/ads.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"

namespace pellimor {

eye_care_panel* eye_care_panel::Instance = nullptr;

void eye_care_panel::awake() {
  Instance = this;
  engine::world::instance().dont_destroy_on_load(game_object());
  const auto& s = engine::ads::settings();
  b_timerEnabled = s.eye.enabled;
  firstTime = s.eye.first;
  repeatTime = s.eye.repeat;
}

void eye_care_panel::start() {
  if (eyePanel) eyePanel->set_active(false);
  if (!b_timerEnabled) return;
  if (repeatTime > 0.0f)
    invoke_repeating([this] { RepeatEye(); }, firstTime, repeatTime);
  else
    invoke([this] { RepeatEye(); }, firstTime);
}

void eye_care_panel::on_destroy() {
  if (Instance == this) Instance = nullptr;
}

void eye_care_panel::RepeatEye() {
  engine::log::info("RepeatEye");
  ShowEye();
}

void eye_care_panel::ShowEye() {
  engine::log::info("ShowEye");
  if (eyePanel) eyePanel->set_active(true);
  ad_helpers::ShowInterstitialAd();
}

void eye_care_panel::HideEye() {
  engine::log::info("HideEye");
  if (eyePanel) eyePanel->set_active(false);
}

}  // namespace pellimor
