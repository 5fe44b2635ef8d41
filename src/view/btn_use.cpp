#include "view/btn_use.hpp"

#include "view/my_global_data.hpp"

void Btn_Use::on_hold_changed(bool held) {
  MyGlobalData::b_isPressed = held;
  m_travel = engine::vec2(0.0f);
  m_looking = false;
  MyGlobalData::m_fire_look = engine::vec2(0.0f);
}

void Btn_Use::on_initialize_potential_drag(engine::ui::pointer_event_data& e) { e.use_drag_threshold = false; }

void Btn_Use::on_drag(engine::ui::pointer_event_data& e) {
  if (!b_isPress || !owns(e.pointer_id)) return;
  m_travel += e.world_delta;
  if (!m_looking && glm::length(m_travel) > c_dead_zone) m_looking = true;
  MyGlobalData::m_fire_look = m_looking ? e.world_delta * m_scale : engine::vec2(0.0f);
}

void Btn_Use::update() {
  // The frame's command has read it (the pointer events come first); a finger that stops
  // moving sends no drag.
  MyGlobalData::m_fire_look = engine::vec2(0.0f);
}
