#pragma once
#include "platform/scene/component.hpp"

namespace engine {
class scene_object;
}

namespace pellimor {

// The desktop edition's controls, switched on by the --desktop-controls launch option: the
// endoscope reads keyboard, mouse and gamepad instead of the touch layout (which is hidden),
// the mouse looks through relative motion (given back as a pointer while the game is paused),
// and since the fire flag otherwise comes only from the touch fire button, the left mouse
// button and the gamepad's right trigger drive it.
class desktop_controls : public engine::component {
 public:
  // The touch layout to hide; set in the scene.
  engine::scene_object* m_touch_layout = nullptr;

  static bool enabled_by_launch();

  void awake() override;
  void update() override;
  void on_destroy() override;

 private:
  void capture_mouse(bool capture);
  bool m_active = false;
  bool m_mouse_captured = false;
};

}  // namespace pellimor
