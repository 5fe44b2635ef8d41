/*
 * Shows a panel and asks for an interstitial on a repeating timer. awake makes the object
 * persistent and copies the settings that start relies on. Timer calls go through repeat_eye to
 * show_eye, and hide_eye closes the panel while the timer keeps running.
 */
#include "mobile/eye_care_panel.hpp"

#include "mobile/ad_helpers.hpp"
#include "platform/ads/ads.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"

namespace pellimor {

eye_care_panel* eye_care_panel::s_instance = nullptr;

void eye_care_panel::awake() {
  s_instance = this;
  engine::world::instance().dont_destroy_on_load(game_object());
  const auto& s = engine::ads::settings();
  m_timer_enabled = s.eye.enabled;
  m_first_time = s.eye.first;
  m_repeat_time = s.eye.repeat;
}

void eye_care_panel::start() {
  if (m_eye_panel) m_eye_panel->set_active(false);
  if (!m_timer_enabled) return;
  // A repeat of zero or less gives a single showing after the first delay.
  if (m_repeat_time > 0.0f)
    invoke_repeating([this] { repeat_eye(); }, m_first_time, m_repeat_time);
  else
    invoke([this] { repeat_eye(); }, m_first_time);
}

void eye_care_panel::on_destroy() {
  // A later instance may have taken the pointer over in its awake; it is then left alone.
  if (s_instance == this) s_instance = nullptr;
}

void eye_care_panel::repeat_eye() {
  engine::log::info("RepeatEye");
  show_eye();
}

void eye_care_panel::show_eye() {
  engine::log::info("ShowEye");
  if (m_eye_panel) m_eye_panel->set_active(true);
  ad_helpers::show_interstitial();
}

void eye_care_panel::hide_eye() {
  engine::log::info("HideEye");
  if (m_eye_panel) m_eye_panel->set_active(false);
}

}  // namespace pellimor
