#pragma once
// The volume in front of the door: the first collider to enter opens the door, once.
#include "platform/scene/component.hpp"

namespace pellimor {

class door;

class door_trigger : public engine::component {
 public:
  door* m_door = nullptr;

  void awake() override;
  void on_trigger_enter(engine::collider& other) override;
};

}  // namespace pellimor
