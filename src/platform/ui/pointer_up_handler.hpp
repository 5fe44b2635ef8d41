#pragma once
// Called on the element that took the press when that pointer lifts, wherever it lifts.
// Game components derive from it beside engine::component; the event system finds the
// handler by walking up from the element under the pointer.
#include "platform/ui/pointer_event_data.hpp"

namespace engine::ui {

class pointer_up_handler {
 public:
  virtual ~pointer_up_handler() = default;
  virtual void on_pointer_up(pointer_event_data& e) = 0;
};

}  // namespace engine::ui
