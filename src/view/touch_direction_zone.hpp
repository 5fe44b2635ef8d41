#pragma once
#include "platform/core/math.hpp"
#include "platform/scene/component.hpp"
#include "platform/ui/drag_handler.hpp"
#include "platform/ui/pointer_down_handler.hpp"
#include "platform/ui/pointer_up_handler.hpp"

namespace pellimor {

enum class input_direction { up = 0, down = 1, left = 2, right = 3, none = 4 };

// A swipe zone of the touch layer: while a pointer is down on it, it measures the swipe from
// where the primary pointer went down and names its direction once it is longer than 20 units.
class touch_direction_zone : public engine::component,
                              public engine::ui::pointer_down_handler,
                              public engine::ui::drag_handler,
                              public engine::ui::pointer_up_handler {
 public:
  static constexpr float c_min_swipe = 20.0f;

  engine::vec3 m_start_position{0.0f};
  bool m_is_tracking = false;
  input_direction m_direction = input_direction::none;
  bool m_swipe_finished = false;
  engine::vec3 m_variation{0.0f};
  bool m_follow_start = false;
  float m_previous_y = 0.0f;
  float m_current_y = 0.0f;
  float m_change_y = 0.0f;
  engine::vec2 m_delta{0.0f};

  void update() override;

  // One frame of swipe tracking with the primary pointer in this state.
  void track(bool pointer_went_down, bool pointer_held, engine::vec3 pointer);
  // The direction of a swipe vector; `previous` when it is 20 units long or shorter.
  static input_direction direction_of(engine::vec3 swipe, input_direction previous);

  bool swiped(input_direction dir) const;
  void reset_direction();
  void reset_change();
  void follow_start();
  void hold_start();
  const engine::vec3& variation() const { return m_variation; }
  float change_y() const { return m_change_y; }

  void on_pointer_down(engine::ui::pointer_event_data& e) override;
  void on_drag(engine::ui::pointer_event_data& e) override;
  void on_pointer_up(engine::ui::pointer_event_data& e) override;
};

}  // namespace pellimor
