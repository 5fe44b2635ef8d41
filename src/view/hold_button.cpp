/*
 * Gives the button to the first finger down and pairs on_hold_changed(true) with a later false,
 * from that finger's release or from on_disable().
 */
#include "view/hold_button.hpp"

namespace pellimor {

void hold_button::on_pointer_down(engine::ui::pointer_event_data& e) {
  if (m_finger != c_no_finger) return;
  m_finger = e.pointer_id;
  m_is_pressed = true;
  on_hold_changed(true);
}

void hold_button::on_pointer_up(engine::ui::pointer_event_data& e) {
  if (e.pointer_id != m_finger) return;
  m_finger = c_no_finger;
  m_is_pressed = false;
  on_hold_changed(false);
}

void hold_button::on_disable() {
  m_is_pressed = false;
  // No owner means no true is waiting for its false.
  if (m_finger == c_no_finger) return;
  m_finger = c_no_finger;
  on_hold_changed(false);
}

}  // namespace pellimor
