#pragma once
// The autopilot before the tubby man's big creature: it is cut down like a polyp, but it is far
// bigger than the arm's reach is long, so the view stands off from its skin, not from its middle.
#include "autoplay/autopilot_eyes.hpp"

namespace pellimor {

struct autopilot_tubby {
  // Whether the autopilot cuts this thing down as the creature.
  static bool is_creature(const autopilot_eyes::seen& s) { return s.kind == thing_type::tubby; }
  // How much further off than usual the view stands and reaches: from its skin, not its middle.
  static float skin_margin(const autopilot_eyes::seen& s);
};

}  // namespace pellimor
