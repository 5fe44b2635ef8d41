/*
 * Works out the intensity from the time since enabling instead of lowering it step by step, so the
 * fade takes m_time at any frame rate.
 */
#include "things/fading_light.hpp"

#include "platform/core/math.hpp"
#include "platform/core/time.hpp"
#include "platform/render/light.hpp"

namespace pellimor {

void fading_light::on_enable() {
  m_light = get_component<engine::light>();
  if (m_light) {
    m_start_intensity = m_light->intensity();
    m_light->set_enabled(true);
  }
  m_started = engine::time::now();
}

void fading_light::update() {
  if (!m_light || !m_light->enabled()) return;
  // A m_time of zero or less puts the light out at the first update.
  const float t = m_time > 0.0f ? engine::math::clamp01((engine::time::now() - m_started) / m_time) : 1.0f;
  // Squared, so a quarter of the intensity is left at half time.
  const float left = (1.0f - t) * (1.0f - t);
  m_light->set_intensity(m_start_intensity * left);
  if (t >= 1.0f) m_light->set_enabled(false);
}

}  // namespace pellimor
