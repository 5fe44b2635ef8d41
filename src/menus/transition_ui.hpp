#pragma once
// Two border bars that close in while the camera is inside a transition volume and open again
// when it leaves; hidden whenever they are fully open.
#include <vector>

#include "frame/generic_singleton.hpp"

namespace engine::ui {
class image;
}

namespace pellimor {

class transition_ui : public generic_singleton<transition_ui> {
 public:
  bool m_in_trigger = false;
  float m_target_fill = 0.0f;
  std::vector<engine::ui::image*> m_borders;

  void awake() override;
  void start() override;
  void update() override;

  // Called by the transition volumes' triggers (named apart from the component's own trigger
  // callbacks, which they would otherwise hide).
  void camera_entered();
  void camera_left();
};

}  // namespace pellimor
