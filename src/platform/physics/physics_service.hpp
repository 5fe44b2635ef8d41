#pragma once
// Runs the physics in the main loop's fixed step, after fixed_update; needs no drawing, so it
// also runs in --no-render runs and in headless tests. Each run starts with a fresh world and
// the project's layer settings.
#include "platform/app/subsystem.hpp"

namespace engine {

class physics_service : public subsystem {
 public:
  bool start(const launch_options& options) override;
  void fixed_step(float step) override;
  void shutdown() override;
};

}  // namespace engine
