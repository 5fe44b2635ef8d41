#pragma once
// Samples every enabled animation component once per frame, after update and the routines.
#include "platform/app/subsystem.hpp"

namespace engine {

class animation_sampler : public subsystem {
 public:
  void after_update() override;
};

}  // namespace engine
