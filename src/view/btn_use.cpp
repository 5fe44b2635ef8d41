#include "view/btn_use.hpp"

#include "view/my_global_data.hpp"

void Btn_Use::on_pointer_down(engine::ui::pointer_event_data& e) {
  if (m_finger != c_no_finger) return;
  m_finger = e.pointer_id;
  b_isPress = true;
  MyGlobalData::b_isPressed = true;
}

void Btn_Use::on_pointer_up(engine::ui::pointer_event_data& e) {
  if (e.pointer_id != m_finger) return;
  m_finger = c_no_finger;
  b_isPress = false;
  MyGlobalData::b_isPressed = false;
}

void Btn_Use::on_disable() {
  // Hidden while held (a scene change, the desktop controls taking over): let go of the flag.
  if (m_finger == c_no_finger) return;
  m_finger = c_no_finger;
  b_isPress = false;
  MyGlobalData::b_isPressed = false;
}
