#pragma once
// The end of a gameplay step: when the endoscope enters the volume the level controller fades
// out and moves on to the next step.
#include "platform/scene/component.hpp"

namespace pellimor {

class level_transition_trigger : public engine::component {
 public:
  void awake() override;
  void on_trigger_enter(engine::collider& other) override;
};

}  // namespace pellimor
