#pragma once
// A press and release on the same element.
// Game components derive from it beside engine::component; the event system finds the
// handler by walking up from the element under the pointer.
#include "platform/ui/pointer_event_data.hpp"

namespace engine::ui {

class pointer_click_handler {
 public:
  virtual ~pointer_click_handler() = default;
  virtual void on_pointer_click(pointer_event_data& e) = 0;
};

}  // namespace engine::ui
