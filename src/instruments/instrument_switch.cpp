/*
 * Moves an instrument between its stowed and working positions by timed legs. switch_in and
 * switch_out only set the state and restart the clock; step, called once a frame, does the moving
 * and reports how far it has got. Call stow before the first slide, since it fits both ends to the
 * screen's layout.
 */
#include "instruments/instrument_switch.hpp"

#include "instruments/instrument_lib.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/transform.hpp"

namespace pellimor {

void instrument_switch::switch_in(bool current_instrument_is_nothing) {
  m_switch_state = current_instrument_is_nothing ? c_moving_in : c_waiting;
  m_switch_start_time = engine::time::now();
}

void instrument_switch::switch_out() {
  m_switch_state = c_moving_out;
  m_switch_start_time = engine::time::now();
}

void instrument_switch::stow(engine::transform& t) {
  instrument_lib::fit_hand_to_layout(m_start_position, m_end_position);
  t.set_local_position(m_start_position);
  m_switch_state = c_ready;
}

float instrument_switch::progress() const {
  return engine::math::clamp01((engine::time::now() - m_switch_start_time) / c_leg_time);
}

instrument_switch::result instrument_switch::step(engine::transform& t) {
  const float f = progress();
  const bool done = engine::math::approximately(f, 1.0f);
  switch (m_switch_state) {
    case c_waiting:
      // The finished wait still reports waiting: f belongs to the old clock, and sliding with it
      // would jump straight to the end.
      if (done) {
        m_switch_state = c_moving_in;
        m_switch_start_time = engine::time::now();
      }
      return result::waiting;
    case c_moving_in:
    case c_moving_out: {
      const bool in = m_switch_state == c_moving_in;
      // Progress is clamped, so the last frame lands on the end itself before the state turns
      // ready.
      t.set_local_position(in ? engine::math::lerp(m_start_position, m_end_position, f)
                              : engine::math::lerp(m_end_position, m_start_position, f));
      if (done) {
        m_switch_state = c_ready;
        instrument_lib::stop_servo();
        return in ? result::arrived : result::stowed;
      }
      instrument_lib::play_servo();
      return in ? result::moving_in : result::moving_out;
    }
    default:
      return result::ready;
  }
}

}  // namespace pellimor
