#pragma once
// How the autopilot meets the monster of the last patient. In the chase nothing hurts it: the
// autopilot just keeps going. In the fight it reads the monster as a player sees it (which eyes
// are still in their sockets, where its mouth is) and aims the laser at the left eye while it is
// there, then the right eye, then the face below them; once all three are gone anywhere on it
// will do. It follows it from stand to stand and never gives up on it.
//
// Also what the monster leaves about: a worm it throws may end up behind the wall, out of any
// instrument's reach, and is left there.
#include "autoplay/autopilot_eyes.hpp"
#include "platform/core/math.hpp"

namespace pellimor {

class thing;

class autopilot_boss {
 public:
  // Where it stands off from the monster to burn it (the laser reaches 5.5).
  static constexpr float c_standoff = 3.6f;
  // How far off the monster is noticed (it fills the tube).
  static constexpr float c_sight = 16.0f;

  // The monster that is fought (not the one of the chase).
  static bool fought(const autopilot_eyes::seen& s);
  // The point to aim at on a fought monster.
  static engine::vec3 aim_point(const thing& t);
  // Whether a thing lies outside the tube: the wall comes between it and the centreline there.
  static bool beyond_the_wall(const autopilot_eyes::seen& s, const engine::vec3& centre);
};

}  // namespace pellimor
