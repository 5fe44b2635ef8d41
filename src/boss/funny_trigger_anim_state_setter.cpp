/*
 * Writes the mood only when the cast finds the fight's monster; otherwise nothing changes.
 */
#include "boss/funny_trigger_anim_state_setter.hpp"

#include "boss/funny_5_3.hpp"

namespace pellimor {

void funny_trigger_anim_state_setter::on_trigger_enter() {
  if (auto* f = dynamic_cast<funny_5_3*>(m_funny)) f->m_anim_state = m_value;
}

}  // namespace pellimor
