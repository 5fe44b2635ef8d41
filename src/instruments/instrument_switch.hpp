#pragma once
// The slide every instrument makes when it is taken up or put away: from its stowed position
// behind the camera to its working position and back, one 0.333 s leg each way, with the shared
// servo whine while it moves. Switching from one instrument to another, the incoming one waits
// one leg for the outgoing one to leave. Each instrument owns one through held_instrument.
#include "platform/core/math.hpp"

namespace engine {
class transform;
}

namespace pellimor {

class instrument_switch {
 public:
  static constexpr float c_leg_time = 0.333f;
  static constexpr int c_ready = -1;
  static constexpr int c_waiting = 0;
  static constexpr int c_moving_in = 1;
  static constexpr int c_moving_out = 2;

  enum class result { ready, waiting, moving_in, arrived, moving_out, stowed };

  // One of c_ready (no leg under way, at work or stowed), c_waiting, c_moving_in, c_moving_out.
  int m_switch_state = c_ready;
  // Game time (s) the current leg (or the wait) began.
  float m_switch_start_time = 0.0f;
  engine::vec3 m_start_position;  // stowed, set in the scene
  engine::vec3 m_end_position;    // at work, set in the scene

  instrument_switch(const engine::vec3& stowed, const engine::vec3& working)
      : m_start_position(stowed), m_end_position(working) {}

  bool ready() const { return m_switch_state == c_ready; }
  // Taken up: at once from an empty hand, else after the outgoing instrument's leg.
  void switch_in(bool current_instrument_is_nothing);
  void switch_out();
  // On the first frame: both ends fitted to the screen's layout, and stowed.
  void stow(engine::transform& t);
  // One frame of the slide. `arrived` and `stowed` are reported once, on the frame the leg ends.
  result step(engine::transform& t);
  // Leg progress now, 0..1.
  float progress() const;
};

}  // namespace pellimor
