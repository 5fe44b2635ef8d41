/*
 * Adds up frame time and drops back to zero once past 60 seconds, discarding the excess.
 */
#include "mobile/advert_cycle_timer.hpp"

#include "platform/core/time.hpp"

namespace pellimor {

void advert_cycle_timer::on_enable() { m_timer = 0.0f; }

void advert_cycle_timer::update() {
  m_timer += engine::time::delta();
  if (m_timer > c_wrap) m_timer = 0.0f;
}

}  // namespace pellimor
