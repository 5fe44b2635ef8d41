#pragma once
// The player-input and view helpers shared by the instruments, the things and the boss: the
// fire-button edge detector and the rotation-waypoint searches.
#include "platform/core/math.hpp"

namespace engine {
class transform;
}

namespace pellimor {

class view_lib {
 public:
  // The fire state seen by the previous get_fire_button_input call.
  static inline bool s_fire_button_held = false;

  // The player command's fire, against what the previous call saw: pressed on the first call
  // of a hold, held on every later one, released on the first call after it; at most one is
  // true. One shared state, called once per frame by the instrument in hand: edges since it last
  // looked, so a release during a switch or a panel still reaches it.
  static void get_fire_button_input(bool& pressed, bool& held, bool& released);

  // The scene's waypoint nearest to a position, measured from each waypoint's local position;
  // ties go to the later waypoint. Null when the scene has none within 1000 units.
  static engine::transform* find_nearest_waypoint(const engine::vec3& position);
  // The same, skipping wp.
  static engine::transform* find_second_nearest_waypoint(const engine::vec3& position, const engine::transform* wp);
};

}  // namespace pellimor
