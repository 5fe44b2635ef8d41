#pragma once
// The volume around a fish where it notices the camera. It fires once: the first collider to
// enter makes the fish panic (unless it is already being flushed) and uses the trigger up.
#include "platform/scene/component.hpp"

namespace pellimor {

class fish;

class fish_trigger : public engine::component {
 public:
  fish* m_fish = nullptr;

  void on_trigger_enter(engine::collider& other) override;
};

}  // namespace pellimor
