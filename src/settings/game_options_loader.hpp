#pragma once
#include "platform/scene/component.hpp"

namespace pellimor {

// Belongs at the start of the first scene: starts the store client and fills the options
// before anything reads them.
class game_options_loader : public engine::component {
 public:
  void awake() override;
};

}  // namespace pellimor
