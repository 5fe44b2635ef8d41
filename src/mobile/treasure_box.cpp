/*
 * Two per-frame paths share the slider's value and the finished flag: a routine drains the slider
 * while update compares it with the opening threshold, and the first frame that passes ends both.
 */
#include "mobile/treasure_box.hpp"

#include "mobile/ad_helpers.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/slider.hpp"

namespace pellimor {

void treasure_box::on_enable() {
  m_is_finished = false;
  if (!m_slider) return;
  m_slider->set_max_value(m_max_value);
  m_slider->set_value(0.0f);
  // Routines stop by themselves when the panel is hidden.
  start_routine(decay());
}

engine::routine treasure_box::decay() {
  while (!m_is_finished) {
    co_await engine::next_frame{};
    // update may have finished the box while the routine was suspended.
    if (m_is_finished) break;
    add_to_slider(m_slider, -engine::time::delta() * m_lost_speed);
  }
}

void treasure_box::update() {
  if (m_is_finished || !m_slider) return;
  // With both maxima at 4 this holds from a fill of 2: 4 - 2 <= 0.5 * 4.
  if (m_max_value - slider_value(m_slider) <= 0.5f * m_slider->m_max_value) {
    m_is_finished = true;
    ad_helpers::show_rewarded_video();
    game_object().set_active(false);
  }
}

void treasure_box::OnClickOpenBox() { add_to_slider(m_slider, m_increment); }

float treasure_box::slider_value(const engine::ui::slider* s) { return s ? s->value() : 0.0f; }

void treasure_box::add_to_slider(engine::ui::slider* s, float value) {
  if (s) s->set_value(s->value() + value);
}

}  // namespace pellimor
