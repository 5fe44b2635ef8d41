/*
 * Adds up frame time and drops to zero once past c_wrap, discarding the excess.
 */
#include "mobile/AD_30S.hpp"

#include "platform/core/time.hpp"

void AD_30S::on_enable() { m_timer = 0.0f; }

void AD_30S::update() {
  m_timer += engine::time::delta();
  if (m_timer > c_wrap) m_timer = 0.0f;
}
