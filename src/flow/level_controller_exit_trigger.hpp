#pragma once
#include "platform/scene/component.hpp"

namespace pellimor {

// A trigger volume that ends the level step through the level controller when the endoscope
// enters it: the exit of the development step. On the tutorial-trigger layer, which only the
// camera reaches.
class level_controller_exit_trigger : public engine::component {
 public:
  void awake() override;
  void on_trigger_enter(engine::collider& other) override;
};

}  // namespace pellimor
