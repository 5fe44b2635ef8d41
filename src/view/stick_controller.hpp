#pragma once
#include "platform/core/math.hpp"
#include "platform/scene/component.hpp"
#include "platform/ui/drag_handler.hpp"
#include "platform/ui/pointer_down_handler.hpp"
#include "platform/ui/pointer_up_handler.hpp"

namespace pellimor {

// The joystick knob of the touch layout. The knob follows the finger that took it but stops
// on a circle of `m_radius` around its rest position; `m_direction` is the displacement over
// the radius, at most 1 long, and (0, 0) once the finger lifts. Other fingers pass it by.
class stick_controller : public engine::component,
                        public engine::ui::pointer_down_handler,
                        public engine::ui::drag_handler,
                        public engine::ui::pointer_up_handler {
 public:
  engine::vec2 m_origin{0.0f};  // rest position on the canvas's target
  float m_radius = 80.0f;       // canvas units; set in the scene
  engine::vec2 m_direction{0.0f};

  void start() override;
  void on_disable() override;

  // Places the knob for a given output.
  void update_stick(engine::vec2 direction);
  // The finger at this point of the canvas's target (the pointer's world position).
  void drag_to(engine::vec2 world_point);
  void release();

  void on_pointer_down(engine::ui::pointer_event_data& e) override;
  void on_initialize_potential_drag(engine::ui::pointer_event_data& e) override;
  void on_drag(engine::ui::pointer_event_data& e) override;
  void on_end_drag(engine::ui::pointer_event_data& e) override;
  void on_pointer_up(engine::ui::pointer_event_data& e) override;

 private:
  // The radius on the target: canvas units times the canvas's scale.
  float radius_on_target() const;
  static constexpr int c_no_finger = -1000;
  int m_finger = c_no_finger;
};

}  // namespace pellimor
