#pragma once
// A component that wants to know when a pointer goes down on its element (or a child of it).
// Game components derive from it beside engine::component; the event system finds the
// handler by walking up from the element under the pointer.
#include "platform/ui/pointer_event_data.hpp"

namespace engine::ui {

class pointer_down_handler {
 public:
  virtual ~pointer_down_handler() = default;
  virtual void on_pointer_down(pointer_event_data& e) = 0;
};

}  // namespace engine::ui
