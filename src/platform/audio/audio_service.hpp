#pragma once
// Drives the audio from the main loop: opens the output at start (as the run asks: the
// --audio-device option, or the tests' loopback), follows sources and the listener at the end
// of every frame, and closes the output at shutdown. Needs no drawing.
#include "platform/app/subsystem.hpp"

namespace engine {

class audio_service : public subsystem {
 public:
  bool start(const launch_options& options) override;
  void end_frame() override;
  void shutdown() override;
};

}  // namespace engine
