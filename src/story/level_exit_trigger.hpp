#pragma once
// A volume that fades the screen to black over three seconds when something enters it. It
// ends nothing by itself: the scene that uses it ends the step by other means.
#include "platform/scene/component.hpp"

namespace pellimor {

class level_exit_trigger : public engine::component {
 public:
  static constexpr float c_fade_time = 3.0f;

  bool m_used = false;

  void awake() override;
  void on_trigger_enter(engine::collider& other) override;
};

}  // namespace pellimor
