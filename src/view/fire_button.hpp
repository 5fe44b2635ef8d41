#pragma once
#include "platform/core/math.hpp"
#include "platform/ui/drag_handler.hpp"
#include "view/hold_button.hpp"

namespace pellimor {

// The fire button of the touch layout: a hold button that drives the global fire flag
// (touch_fire_state::s_is_pressed), the touch layout's fire in the player command. Its finger may
// also drag, once it has left a small dead zone round where it went down: the drag turns the
// view as the look area does (touch_fire_state::s_look), so that one pointer can hold the
// grabber's catch and pull, or sweep the laser, without a second finger on the look area.
class fire_button : public hold_button, public engine::ui::drag_handler {
 public:
  // Canvas units the finger may wander before its drag looks, so that a thumb resting on the
  // button never shakes the view.
  static constexpr float c_dead_zone = 14.0f;
  // Look input per canvas unit of drag: a little more than the look area's, since a pull that
  // tears a thing out turns the view a long way.
  float m_scale = 0.22f;

  void update() override;
  void on_initialize_potential_drag(engine::ui::pointer_event_data& e) override;
  void on_drag(engine::ui::pointer_event_data& e) override;

 protected:
  void on_hold_changed(bool held) override;

 private:
  engine::vec2 m_travel{0.0f};  // since the press
  bool m_looking = false;       // out of the dead zone
};

}  // namespace pellimor
