/*
 * Writes the scene's state number into the monster, if one was found.
 */
#include "boss/funny_trigger_state_setter.hpp"

#include "boss/funny_base.hpp"

namespace pellimor {

void funny_trigger_state_setter::on_trigger_enter() {
  if (m_funny) m_funny->m_state = m_value;
}

}  // namespace pellimor
