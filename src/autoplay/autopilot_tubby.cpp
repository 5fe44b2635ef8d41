#include "autoplay/autopilot_tubby.hpp"

#include <algorithm>

namespace pellimor {

float autopilot_tubby::skin_margin(const autopilot_eyes::seen& s) {
  // A little inside the skin still: the cutter's ray must reach through its folds.
  return is_creature(s) ? std::max(0.0f, s.radius - 0.35f) : 0.0f;
}

}  // namespace pellimor
