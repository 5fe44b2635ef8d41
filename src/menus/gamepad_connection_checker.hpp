#pragma once
#include "frame/generic_singleton.hpp"

namespace pellimor {

// Raises m_disconnected_alert for exactly one frame after the gamepad goes away; the level
// controller pauses on it and the pause menu shows the notice.
class gamepad_connection_checker : public generic_singleton<gamepad_connection_checker> {
 public:
  bool m_connected_last_frame = false;
  bool m_disconnected_alert = false;

  void start() override;
  void update() override;
};

}  // namespace pellimor
