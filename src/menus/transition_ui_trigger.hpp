#pragma once
// A trigger volume that closes the scene's transition borders while a collider is inside it.
#include "platform/scene/component.hpp"

namespace pellimor {

class transition_ui_trigger : public engine::component {
 public:
  void awake() override;
  void on_trigger_enter(engine::collider& other) override;
  void on_trigger_exit(engine::collider& other) override;
};

}  // namespace pellimor
