#pragma once
// A component that follows a pointer dragged from its element: the drag begins once the
// pointer has moved past the drag threshold, then on_drag comes every frame it moves, and
// on_end_drag when it lifts. Game components derive from it beside engine::component.
#include "platform/ui/pointer_event_data.hpp"

namespace engine::ui {

class drag_handler {
 public:
  virtual ~drag_handler() = default;
  // At the press, before any drag: may clear e.use_drag_threshold.
  virtual void on_initialize_potential_drag(pointer_event_data&) {}
  virtual void on_begin_drag(pointer_event_data&) {}
  virtual void on_drag(pointer_event_data& e) = 0;
  virtual void on_end_drag(pointer_event_data&) {}
};

}  // namespace engine::ui
