/*
 * Latches the first pointer that presses and holds b_isPress until that same pointer lifts or the
 * component is disabled.
 */
#include "view/btn_fire.hpp"

void Btn_Fire::on_pointer_down(engine::ui::pointer_event_data& e) {
  if (m_finger != c_no_finger) return;
  m_finger = e.pointer_id;
  b_isPress = true;
}

void Btn_Fire::on_pointer_up(engine::ui::pointer_event_data& e) {
  if (e.pointer_id != m_finger) return;
  m_finger = c_no_finger;
  b_isPress = false;
}

void Btn_Fire::on_disable() {
  m_finger = c_no_finger;
  b_isPress = false;
}
