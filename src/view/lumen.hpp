#pragma once
// The way through the colon near a point, read from the step's rotation waypoints (they stand
// on the centreline every few units, looking along it): where the middle of the lumen is and
// which way it runs. The endoscope steers by it when it is pushed against the wall.
#include "platform/core/math.hpp"

namespace pellimor {

struct lumen_here {
  bool found = false;
  engine::vec3 centre{0.0f};      // the nearest point of the centreline
  engine::vec3 along{0, 0, 1};    // the way the path runs there (unit)
};

class lumen {
 public:
  // From the scene's waypoint manager; nothing found without two waypoints. With a segment
  // hint (the last answer's, kept by the caller) only the segments near it are searched, so that
  // a stretch of the colon that folds back close by is never taken for this one.
  static lumen_here at(const engine::vec3& position, int* segment_hint = nullptr);
};

}  // namespace pellimor
