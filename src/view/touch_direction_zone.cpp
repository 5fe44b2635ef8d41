#include "view/touch_direction_zone.hpp"

#include <string>

#include "platform/core/log.hpp"
#include "platform/input/input.hpp"

namespace pellimor {

void touch_direction_zone::update() {
  if (!b_activeInput) return;
  namespace in = engine::input;
  track(in::pointer_pressed(), in::pointer_held(), engine::vec3(in::pointer_position(), 0.0f));
}

void touch_direction_zone::track(bool pointer_went_down, bool pointer_held, engine::vec3 pointer) {
  if (pointer_went_down) mouseStartPos = pointer;
  perFrameChangeY = 0.0f;
  if (!pointer_held) return;
  const engine::vec3 v = pointer - mouseStartPos;
  m_variatation = v;
  perFrameChangeY = v.y - preY;
  preY = currentY = v.y;
  m_inputDirection = direction_of(v, m_inputDirection);
  if (b_updateStartPos) mouseStartPos = pointer;
}

input_direction touch_direction_zone::direction_of(engine::vec3 v, input_direction previous) {
  if (glm::length(v) <= c_min_swipe) return previous;
  const float a = engine::math::angle(v, engine::vec3(0, 1, 0));
  if (a <= 45.0f) return input_direction::up;
  if (a >= 135.0f) return input_direction::down;
  const float b = engine::math::angle(v, engine::vec3(1, 0, 0));
  if (b < 45.0f) return input_direction::right;
  if (b >= 135.0f) return input_direction::left;
  return previous;
}

bool touch_direction_zone::CheckTouchDir(input_direction dir) const { return dir == m_inputDirection && b_SlideFinish; }

void touch_direction_zone::ResetDir() {
  m_inputDirection = input_direction::none;
  b_SlideFinish = false;
}

void touch_direction_zone::ResetAgain() { perFrameChangeY = 0.0f; }
void touch_direction_zone::EnablePerFrameUpdateStart() { b_updateStartPos = true; }
void touch_direction_zone::DisablePerFrameUpdateStartPos() { b_updateStartPos = false; }

void touch_direction_zone::on_pointer_down(engine::ui::pointer_event_data&) {
  b_activeInput = true;
  b_SlideFinish = false;
  engine::log::info("按下");
}

void touch_direction_zone::on_drag(engine::ui::pointer_event_data& e) {
  engine::log::info("drag " + std::to_string(e.delta.x) + ", " + std::to_string(e.delta.y));
  m_delta = e.delta;
}

void touch_direction_zone::on_pointer_up(engine::ui::pointer_event_data&) {
  b_activeInput = false;
  b_SlideFinish = true;
  perFrameChangeY = 0.0f;
  m_variatation = engine::vec3(0.0f);
}

}  // namespace pellimor
