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

  engine::vec3 mouseStartPos{0.0f};
  bool b_activeInput = false;
  input_direction m_inputDirection = input_direction::none;
  bool b_SlideFinish = false;
  engine::vec3 m_variatation{0.0f};
  bool b_updateStartPos = false;
  float preY = 0.0f;
  float currentY = 0.0f;
  float perFrameChangeY = 0.0f;
  engine::vec2 m_delta{0.0f};

  void update() override;

  // One frame of swipe tracking with the primary pointer in this state.
  void track(bool pointer_went_down, bool pointer_held, engine::vec3 pointer);
  // The direction of a swipe vector; `previous` when it is 20 units long or shorter.
  static input_direction direction_of(engine::vec3 swipe, input_direction previous);

  bool CheckTouchDir(input_direction dir) const;
  void ResetDir();
  void ResetAgain();
  void EnablePerFrameUpdateStart();
  void DisablePerFrameUpdateStartPos();
  const engine::vec3& Variatation() const { return m_variatation; }
  float PerFrameChangeY() const { return perFrameChangeY; }

  void on_pointer_down(engine::ui::pointer_event_data& e) override;
  void on_drag(engine::ui::pointer_event_data& e) override;
  void on_pointer_up(engine::ui::pointer_event_data& e) override;
};

}  // namespace pellimor
