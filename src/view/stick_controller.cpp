/*
 * Turns the owning finger's distance from the knob's rest position into a direction of length 0 to
 * 1 and moves the knob to match. start() has to record the rest position first, since drag_to()
 * measures from it and release() returns the knob to it.
 */
#include "view/stick_controller.hpp"

#include <algorithm>

#include "platform/scene/transform.hpp"

namespace pellimor {

void stick_controller::start() {
  const engine::vec3 p = transform().position();
  m_origin = engine::vec2(p.x, p.y);
}

void stick_controller::on_disable() {
  // A layout hidden under a held finger must not leave the endoscope moving.
  if (m_finger != c_no_finger) release();
}

// Uses the parent's scale, so scaling the knob itself does not change its reach.
float stick_controller::radius_on_target() const {
  const engine::transform* parent = transform().parent();
  const float scale = parent ? parent->lossy_scale().x : 1.0f;
  return m_radius * scale;
}

void stick_controller::update_stick(engine::vec2 direction) {
  const float r = radius_on_target();
  transform().set_position(engine::vec3(direction.x * r + m_origin.x, direction.y * r + m_origin.y, 0.0f));
}

void stick_controller::drag_to(engine::vec2 world_point) {
  const engine::vec2 v = world_point - m_origin;
  const float d = glm::length(v);
  // A finger right on the rest position has no direction; the guard avoids dividing by zero.
  const engine::vec2 u = d > 0.00001f ? v / d : engine::vec2(0.0f);
  const float r = radius_on_target();
  // With a radius of 80, a finger 40 away gives length 0.5 and one 200 away gives 1. A radius of 0
  // skips the division and gives full length.
  m_direction = u * std::min(r > 0.0f ? d / r : 1.0f, 1.0f);
  update_stick(m_direction);
}

void stick_controller::release() {
  m_finger = c_no_finger;
  transform().set_position(engine::vec3(m_origin.x, m_origin.y, 0.0f));
  m_direction = engine::vec2(0.0f);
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
