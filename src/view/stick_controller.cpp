#include "view/stick_controller.hpp"

#include <algorithm>

#include "platform/scene/transform.hpp"

namespace pellimor {

void stick_controller::start() {
  const engine::vec3 p = transform().position();
  originPos = engine::vec2(p.x, p.y);
}

void stick_controller::on_disable() {
  // A layout hidden under a held finger must not leave the endoscope moving.
  if (m_finger != c_no_finger) release();
}

float stick_controller::radius_on_target() const {
  const engine::transform* parent = transform().parent();
  const float scale = parent ? parent->lossy_scale().x : 1.0f;
  return radius * scale;
}

void stick_controller::UpdateStick(engine::vec2 _dire) {
  const float r = radius_on_target();
  transform().set_position(engine::vec3(_dire.x * r + originPos.x, _dire.y * r + originPos.y, 0.0f));
}

void stick_controller::drag_to(engine::vec2 world_point) {
  const engine::vec2 v = world_point - originPos;
  const float d = glm::length(v);
  const engine::vec2 u = d > 0.00001f ? v / d : engine::vec2(0.0f);
  const float r = radius_on_target();
  dire = u * std::min(r > 0.0f ? d / r : 1.0f, 1.0f);
  UpdateStick(dire);
}

void stick_controller::release() {
  m_finger = c_no_finger;
  transform().set_position(engine::vec3(originPos.x, originPos.y, 0.0f));
  dire = engine::vec2(0.0f);
}

void stick_controller::on_pointer_down(engine::ui::pointer_event_data& e) {
  if (m_finger == c_no_finger) m_finger = e.pointer_id;
}

void stick_controller::on_initialize_potential_drag(engine::ui::pointer_event_data& e) {
  // The knob answers the first pixel of movement.
  e.use_drag_threshold = false;
}

void stick_controller::on_drag(engine::ui::pointer_event_data& e) {
  if (e.pointer_id != m_finger) return;
  drag_to(e.world_position);
}

void stick_controller::on_end_drag(engine::ui::pointer_event_data& e) {
  if (e.pointer_id == m_finger) release();
}

void stick_controller::on_pointer_up(engine::ui::pointer_event_data& e) {
  if (e.pointer_id == m_finger) release();
}

}  // namespace pellimor
