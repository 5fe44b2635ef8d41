#pragma once
#include "platform/scene/component.hpp"

namespace engine {
class scene_object;
}

namespace pellimor {

// The desktop edition's controls, switched on by the --desktop-controls launch option: the
// endoscope reads keyboard, mouse and gamepad instead of the touch layout (which is hidden),
// the mouse looks through relative motion (given back as a pointer while the game is paused),
// and the fire of the player command comes from the left mouse button and the gamepad's right
// trigger in place of the touch fire button.
class desktop_controls : public engine::component {
 public:
  // The touch layout to hide; set in the scene.
  engine::scene_object* m_touch_layout = nullptr;

  static bool enabled_by_launch();
  // Whether desktop controls are on in the scenes now: the player command's fire is theirs.
  static bool take_fire() { return s_active != nullptr; }

  void awake() override;
  void update() override;
  void on_destroy() override;

 private:
  static inline const desktop_controls* s_active = nullptr;
  void capture_mouse(bool capture);
  bool m_active = false;
  bool m_mouse_captured = false;
};

}  // namespace pellimor
