#pragma once
#include "platform/core/math.hpp"
#include "platform/scene/component.hpp"
#include "platform/ui/drag_handler.hpp"
#include "platform/ui/pointer_down_handler.hpp"
#include "platform/ui/pointer_up_handler.hpp"

namespace pellimor {

// The look area of the touch layout: while a finger drags across it, m_delta is that finger's
// movement this frame times m_scale; a finger resting on it gives (0, 0) from the next frame on,
// though no drag event comes. Each look area follows the finger that went down on it (the mouse
// acts as one), so a thumb on the joystick does not disturb it.
class input_slide_on_image : public engine::component,
                           public engine::ui::pointer_down_handler,
                           public engine::ui::drag_handler,
                           public engine::ui::pointer_up_handler {
 public:
  engine::vec2 m_delta{0.0f};
  float m_scale = 0.15f;
  engine::vec3 m_pointer_position{0.0f};

  // This frame's delta, as update() will leave it: zero once the finger rests. Whoever reads it
  // before this update (the player command's builder) sees the same.
  engine::vec2 look_delta() const;

  void update() override;
  void on_disable() override;

  void on_pointer_down(engine::ui::pointer_event_data& e) override;
  void on_initialize_potential_drag(engine::ui::pointer_event_data& e) override;
  void on_drag(engine::ui::pointer_event_data& e) override;
  void on_end_drag(engine::ui::pointer_event_data& e) override;
  void on_pointer_up(engine::ui::pointer_event_data& e) override;

 private:
  // Where the tracked finger is now (the primary pointer when none is tracked).
  engine::vec2 finger_position() const;
  void let_go();
  static constexpr int c_no_finger = -1000;
  int m_finger = c_no_finger;
};

}  // namespace pellimor
