/*
 * Records what the UI sends so that tests can compare it afterwards. The pointer handlers all go
 * through one helper, which appends a line to the log and keeps the event's data; the bound
 * methods store their effect in plain fields instead and leave the log alone.
 */
#pragma once
// A test component that takes every pointer event and writes "event:pointer" lines.
#include <string>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/ui/drag_handler.hpp"
#include "platform/ui/pointer_click_handler.hpp"
#include "platform/ui/pointer_down_handler.hpp"
#include "platform/ui/pointer_enter_handler.hpp"
#include "platform/ui/pointer_exit_handler.hpp"
#include "platform/ui/pointer_up_handler.hpp"

namespace test {

class ui_probe : public engine::component,
                 public engine::ui::pointer_down_handler,
                 public engine::ui::pointer_up_handler,
                 public engine::ui::pointer_click_handler,
                 public engine::ui::pointer_enter_handler,
                 public engine::ui::pointer_exit_handler,
                 public engine::ui::drag_handler {
 public:
  // In order of arrival. It grows until a test clears it.
  std::vector<std::string> events;
  // Overwritten by each pointer event, so it describes only the latest one.
  engine::ui::pointer_event_data last;
  int calls = 0;
  float value = 0.0f;
  // Stays -1 until the bound method runs, so a call with index 0 can be told from no call.
  int instrument_id = -1;

  void on_pointer_down(engine::ui::pointer_event_data& e) override { note("down", e); }
  void on_pointer_up(engine::ui::pointer_event_data& e) override { note("up", e); }
  void on_pointer_click(engine::ui::pointer_event_data& e) override { note("click", e); }
  void on_pointer_enter(engine::ui::pointer_event_data& e) override { note("enter", e); }
  void on_pointer_exit(engine::ui::pointer_event_data& e) override { note("exit", e); }
  void on_begin_drag(engine::ui::pointer_event_data& e) override { note("begin_drag", e); }
  void on_drag(engine::ui::pointer_event_data& e) override { note("drag", e); }
  void on_end_drag(engine::ui::pointer_event_data& e) override { note("end_drag", e); }

  // Methods bound from scene files.
  void OnClick_Test() { ++calls; }
  void OnClick_Instrument(int index) { instrument_id = index; }
  void on_volume(float v) { value = v; }

 private:
  // Pointer 2 going down gives "down:2"; the mouse, whose id is -1, gives "down:-1".
  void note(const char* what, const engine::ui::pointer_event_data& e) {
    events.push_back(std::string(what) + ":" + std::to_string(e.pointer_id));
    last = e;
  }
};

}  // namespace test
