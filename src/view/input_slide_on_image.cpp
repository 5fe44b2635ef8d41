/*
 * Turns one finger's drag events into a scaled movement and notices when the finger rests, by
 * comparing where it is now with where it was at the last update(). on_drag() stores m_delta;
 * look_delta() passes it on or gives zero; update() stores that answer, then the finger's position
 * for the next comparison.
 */
#include "view/input_slide_on_image.hpp"

#include "platform/input/input.hpp"

namespace pellimor {

engine::vec2 input_slide_on_image::finger_position() const {
  namespace in = engine::input;
  if (m_finger == c_no_finger) return in::pointer_position();
  if (m_finger == engine::ui::pointer_event_data::mouse_id) return in::mouse_position();
  for (const auto& t : in::touches())
    if (t.finger_id == m_finger) return t.position;
  // A tracked touch gone from the list counts as resting: the stored position makes look_delta()
  // zero.
  return engine::vec2(m_pointer_position);
}

engine::vec2 input_slide_on_image::look_delta() const {
  const engine::vec2 d = finger_position() - engine::vec2(m_pointer_position);
  return glm::dot(d, d) < 1e-10f ? engine::vec2(0.0f) : m_delta;
}

void input_slide_on_image::update() {
  // Must come before the position is stored, or the finger would be compared with itself and
  // m_delta would always be zero.
  m_delta = look_delta();
  m_pointer_position = engine::vec3(finger_position(), 0.0f);
}

void input_slide_on_image::let_go() {
  m_finger = c_no_finger;
  m_delta = engine::vec2(0.0f);
}

void input_slide_on_image::on_disable() { let_go(); }

void input_slide_on_image::on_pointer_down(engine::ui::pointer_event_data& e) {
  if (m_finger == c_no_finger) m_finger = e.pointer_id;
}

void input_slide_on_image::on_initialize_potential_drag(engine::ui::pointer_event_data& e) {
  // Slow, careful aiming must turn the view too.
  e.use_drag_threshold = false;
}

void input_slide_on_image::on_drag(engine::ui::pointer_event_data& e) {
  if (e.pointer_id != m_finger) return;
  m_delta = e.world_delta * m_scale;
}

void input_slide_on_image::on_end_drag(engine::ui::pointer_event_data& e) {
  if (e.pointer_id == m_finger) let_go();
}

void input_slide_on_image::on_pointer_up(engine::ui::pointer_event_data& e) {
  if (e.pointer_id == m_finger) let_go();
}

}  // namespace pellimor
