/*
 * Follows the primary pointer from frame to frame while a press on the zone lasts, and sorts its
 * offset from the start into four directions. on_pointer_down() switches tracking on, update()
 * feeds the pointer's state to track(), and on_pointer_up() marks the swipe finished, which
 * swiped() needs before it answers true.
 */
#include "view/touch_direction_zone.hpp"

#include <string>

#include "platform/core/log.hpp"
#include "platform/input/input.hpp"

namespace pellimor {

void touch_direction_zone::update() {
  if (!m_is_tracking) return;
  namespace in = engine::input;
  // The press must already have set m_is_tracking in the frame it is reported, or track() misses
  // it and measures from the old start.
  track(in::pointer_pressed(), in::pointer_held(), engine::vec3(in::pointer_position(), 0.0f));
}

void touch_direction_zone::track(bool pointer_went_down, bool pointer_held, engine::vec3 pointer) {
  if (pointer_went_down) m_start_position = pointer;
  m_change_y = 0.0f;
  if (!pointer_held) return;
  const engine::vec3 v = pointer - m_start_position;
  m_variation = v;
  m_change_y = v.y - m_previous_y;
  m_previous_y = m_current_y = v.y;
  m_direction = direction_of(v, m_direction);
  // With this set, v is the movement since the last held frame, not since the press.
  if (m_follow_start) m_start_position = pointer;
}

input_direction touch_direction_zone::direction_of(engine::vec3 v, input_direction previous) {
  if (glm::length(v) <= c_min_swipe) return previous;
  const float a = engine::math::angle(v, engine::vec3(0, 1, 0));
  // Up and down are tested first: (10, 30) lies 18 degrees from up and is up, while (30, 10) lies
  // 72 degrees from it, so the second angle, 18 degrees from right, decides.
  if (a <= 45.0f) return input_direction::up;
  if (a >= 135.0f) return input_direction::down;
  const float b = engine::math::angle(v, engine::vec3(1, 0, 0));
  if (b < 45.0f) return input_direction::right;
  if (b >= 135.0f) return input_direction::left;
  return previous;
}

bool touch_direction_zone::swiped(input_direction dir) const { return dir == m_direction && m_swipe_finished; }

void touch_direction_zone::reset_direction() {
  m_direction = input_direction::none;
  m_swipe_finished = false;
}

void touch_direction_zone::reset_change() { m_change_y = 0.0f; }
void touch_direction_zone::follow_start() { m_follow_start = true; }
void touch_direction_zone::hold_start() { m_follow_start = false; }

void touch_direction_zone::on_pointer_down(engine::ui::pointer_event_data&) {
  m_is_tracking = true;
  m_swipe_finished = false;
  engine::log::info("按下");
}

void touch_direction_zone::on_drag(engine::ui::pointer_event_data& e) {
  engine::log::info("drag " + std::to_string(e.delta.x) + ", " + std::to_string(e.delta.y));
  m_delta = e.delta;
}

void touch_direction_zone::on_pointer_up(engine::ui::pointer_event_data&) {
  m_is_tracking = false;
  m_swipe_finished = true;
  m_change_y = 0.0f;
  m_variation = engine::vec3(0.0f);
}

}  // namespace pellimor
