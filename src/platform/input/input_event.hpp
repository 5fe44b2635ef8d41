#pragma once
// One input as the game receives it: what an input timeline holds (scripted_input) and what the
// recorder writes (input_recorder).
#include <cstdint>

#include "platform/core/math.hpp"

namespace engine::input {

struct input_event {
  enum class kind { key, mouse_button, mouse_move, mouse_delta, scroll, touch, pad_connected, pad_button, pad_axis, focus, quit };
  std::uint64_t frame = 0;
  kind type = kind::quit;
  int code = 0;      // key, mouse button, finger, pad button or pad axis
  int phase = 0;     // touch phase
  bool down = true;  // pressed, connected, focused
  bool has_position = false;
  vec2 position{0.0f};  // pixels, or fractions of the screen in a hand-written timeline
  bool has_delta = false;
  vec2 delta{0.0f};    // pixels; also the scroll amount
  float value = 0.0f;  // pad axis
};

}  // namespace engine::input
