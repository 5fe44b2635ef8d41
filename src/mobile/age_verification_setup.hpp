#pragma once
// Quiets the SDK's age-verification component once the game runs: no loading panel, no
// on-screen log.
#include "platform/scene/component.hpp"

namespace pellimor {

class age_verification_setup : public engine::component {
 public:
  void start() override;
};

}  // namespace pellimor
