/*
 * Runs the slide as a small state machine over a state and a start time that the caller owns.
 * switch_in and switch_out set the state and stamp the time; step then works out the position from
 * the elapsed time on each frame and moves the state on.
 */
#include "instruments/instrument_switch.hpp"

#include "instruments/instrument_lib.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/transform.hpp"

namespace pellimor {

void instrument_switch::switch_in(int& state, float& start_time, bool current_weapon_is_nothing) {
  state = current_weapon_is_nothing ? c_moving_in : c_waiting;
  start_time = engine::time::now();
}

void instrument_switch::switch_out(int& state, float& start_time) {
  state = c_moving_out;
  start_time = engine::time::now();
}

float instrument_switch::progress(float start_time) {
  // At 0.1665 s into a leg this gives 0.5; the clamp keeps a long frame from overshooting the end.
  return engine::math::clamp01((engine::time::now() - start_time) / c_leg_time);
}

instrument_switch::result instrument_switch::step(int& state, float& start_time, engine::transform& t,
                                                  const engine::vec3& start_position,
                                                  const engine::vec3& end_position) {
  const float f = progress(start_time);
  const bool done = engine::math::approximately(f, 1.0f);
  switch (state) {
    case c_waiting:
      if (done) {
        state = c_moving_in;
        // The move in needs a fresh start time, or it would begin already finished.
        start_time = engine::time::now();
      }
      return result::waiting;
    case c_moving_in:
      t.set_local_position(engine::math::lerp(start_position, end_position, f));
      if (done) {
        state = c_ready;
        instrument_lib::stop_servo();
        return result::arrived;
      }
      instrument_lib::play_servo();
      return result::moving_in;
    case c_moving_out:
      t.set_local_position(engine::math::lerp(end_position, start_position, f));
      if (done) {
        // Both legs end in c_ready, so the state alone cannot tell stowed from working; callers
        // need the result.
        state = c_ready;
        instrument_lib::stop_servo();
        return result::stowed;
      }
      instrument_lib::play_servo();
      return result::moving_out;
    default:
      return result::ready;
  }
}

}  // namespace pellimor
