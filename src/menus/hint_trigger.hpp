#pragma once
// The volume near the start of a level with hints: the first lesson shows once the player has
// passed it. It fires once.
#include "platform/scene/component.hpp"

namespace pellimor {

class hint_trigger : public engine::component {
 public:
  void on_trigger_enter(engine::collider& other) override;
};

}  // namespace pellimor
