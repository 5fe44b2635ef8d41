#pragma once
// The pointer left the element (a finger: when it lifted).
// Game components derive from it beside engine::component; the event system finds the
// handler by walking up from the element under the pointer.
#include "platform/ui/pointer_event_data.hpp"

namespace engine::ui {

class pointer_exit_handler {
 public:
  virtual ~pointer_exit_handler() = default;
  virtual void on_pointer_exit(pointer_event_data& e) = 0;
};

}  // namespace engine::ui
