#pragma once
// A fleshy growth on the wall. Its health and its gibs grow with its size; it does not ride
// the pulsation while it sits on the wall, only its gibs and a loose polyp move.
#include "things/thing.hpp"

namespace pellimor {

class polyp : public thing {
 public:
  int m_gib_num = 3;
  float m_scale = 1.0f;

  void awake() override;
  void fixed_update() override;
};

}  // namespace pellimor
