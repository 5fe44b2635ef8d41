#pragma once
#include "frame/player_command.hpp"
#include "platform/app/subsystem.hpp"

namespace pellimor {

// Builds the frame's player_command: after the input sources and the autopilot fed the devices
// and the event system gave the touch layout its pointer events, before the first fixed step.
// The endoscope's touch layout comes from the scene's gameplay camera (its touch controls and
// whether it plays on them); the fire source from whether the desktop controls are on.
class player_input : public engine::subsystem {
 public:
  static constexpr int c_order = 25;  // the event system is 20

  void begin_frame() override;
  void shutdown() override;

  // The command of the devices and the touch layout as they are now.
  static player_command read();
};

}  // namespace pellimor
