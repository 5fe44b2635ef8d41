#pragma once
// What a pointer event tells its handler. Positions are window pixels with the origin at the
// bottom left, as the input layer reports them; the world values are the same point in the
// space of the receiving element's canvas (its target pixels, where the canvas's transforms
// live), so they can be compared with transform positions of the elements.
#include "platform/core/math.hpp"

namespace engine {
class scene_object;
}

namespace engine::ui {

struct pointer_event_data {
  static constexpr int mouse_id = -1;

  int pointer_id = mouse_id;  // -1 the mouse's left button, else the finger id
  vec2 position{0.0f};
  vec2 delta{0.0f};  // since this pointer's previous frame
  vec2 press_position{0.0f};
  vec2 world_position{0.0f};
  vec2 world_delta{0.0f};
  scene_object* pointer_press = nullptr;  // the element that took the press
  scene_object* pointer_current_raycast = nullptr;  // the element under the pointer now
  bool dragging = false;
  bool eligible_for_click = true;
  // A drag starts only once the pointer moved this far (window pixels) unless a handler
  // clears it when the drag may begin (sliders do).
  bool use_drag_threshold = true;
};

}  // namespace engine::ui
