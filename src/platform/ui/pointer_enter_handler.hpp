#pragma once
// The pointer came over the element (a finger: when it went down on it).
// Game components derive from it beside engine::component; the event system finds the
// handler by walking up from the element under the pointer.
#include "platform/ui/pointer_event_data.hpp"

namespace engine::ui {

class pointer_enter_handler {
 public:
  virtual ~pointer_enter_handler() = default;
  virtual void on_pointer_enter(pointer_event_data& e) = 0;
};

}  // namespace engine::ui
