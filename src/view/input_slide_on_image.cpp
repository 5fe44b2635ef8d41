#include "view/input_slide_on_image.hpp"

#include "platform/input/input.hpp"

engine::vec2 Input_SlideOnImage::finger_position() const {
  namespace in = engine::input;
  if (m_finger == c_no_finger) return in::pointer_position();
  if (m_finger == engine::ui::pointer_event_data::mouse_id) return in::mouse_position();
  for (const auto& t : in::touches())
    if (t.finger_id == m_finger) return t.position;
  return engine::vec2(m_mousePos);
}

engine::vec2 Input_SlideOnImage::look_delta() const {
  const engine::vec2 d = finger_position() - engine::vec2(m_mousePos);
  return glm::dot(d, d) < 1e-10f ? engine::vec2(0.0f) : m_delta;
}

void Input_SlideOnImage::update() {
  m_delta = look_delta();
  m_mousePos = engine::vec3(finger_position(), 0.0f);
}

void Input_SlideOnImage::let_go() {
  m_finger = c_no_finger;
  m_delta = engine::vec2(0.0f);
}

void Input_SlideOnImage::on_disable() { let_go(); }

void Input_SlideOnImage::on_pointer_down(engine::ui::pointer_event_data& e) {
  if (m_finger == c_no_finger) m_finger = e.pointer_id;
}

void Input_SlideOnImage::on_initialize_potential_drag(engine::ui::pointer_event_data& e) {
  // Slow, careful aiming must turn the view too.
  e.use_drag_threshold = false;
}

void Input_SlideOnImage::on_drag(engine::ui::pointer_event_data& e) {
  if (e.pointer_id != m_finger) return;
  m_delta = e.world_delta * m_scale;
}

void Input_SlideOnImage::on_end_drag(engine::ui::pointer_event_data& e) {
  if (e.pointer_id == m_finger) let_go();
}

void Input_SlideOnImage::on_pointer_up(engine::ui::pointer_event_data& e) {
  if (e.pointer_id == m_finger) let_go();
}
