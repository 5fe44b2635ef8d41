#include "view/fire_button.hpp"

#include "view/touch_fire_state.hpp"

namespace pellimor {

void fire_button::on_hold_changed(bool held) {
  touch_fire_state::s_is_pressed = held;
  m_travel = engine::vec2(0.0f);
  m_looking = false;
  touch_fire_state::s_look = engine::vec2(0.0f);
}

void fire_button::on_initialize_potential_drag(engine::ui::pointer_event_data& e) { e.use_drag_threshold = false; }

void fire_button::on_drag(engine::ui::pointer_event_data& e) {
  if (!m_is_pressed || !owns(e.pointer_id)) return;
  m_travel += e.world_delta;
  if (!m_looking && glm::length(m_travel) > c_dead_zone) m_looking = true;
  touch_fire_state::s_look = m_looking ? e.world_delta * m_scale : engine::vec2(0.0f);
}

void fire_button::update() {
  // The frame's command has read it (the pointer events come first); a finger that stops
  // moving sends no drag.
  touch_fire_state::s_look = engine::vec2(0.0f);
}

}  // namespace pellimor
