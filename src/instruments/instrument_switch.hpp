#pragma once
// The slide every instrument makes when it is taken up or put away: from its stowed position
// behind the camera to its working position and back, one 0.333 s leg each way, with the shared
// servo whine while it moves. Switching from one instrument to another, the incoming one waits
// one leg for the outgoing one to leave.
//
// Each instrument keeps its own switch state and start time (the fields carry the instrument's
// own names) and runs step() from its per-frame hook, whatever the level is doing.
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

  // Taken up: at once from an empty hand, else after the outgoing instrument's leg.
  static void switch_in(int& state, float& start_time, bool current_weapon_is_nothing);
  static void switch_out(int& state, float& start_time);
  // One frame of the slide. `arrived` and `stowed` are reported once, on the frame the leg ends;
  // on `stowed` the caller runs its stow reset.
  static result step(int& state, float& start_time, engine::transform& t, const engine::vec3& start_position,
                     const engine::vec3& end_position);
  // Leg progress now, 0..1.
  static float progress(float start_time);
};

}  // namespace pellimor
