#pragma once
// What a button or slider calls: listeners added in code, and calls bound in the scene to
// registered methods of components by name. Scene form (an array):
//   [{"target": "/menu", "component": "main_menu_controller", "method": "OnClick_Continue"},
//    {"target": "/level", "method": "OnClick_Instrument", "argument": 3}]
// Without "argument", a method that takes a number receives the event's value (a slider's).
#include <functional>
#include <vector>

#include "platform/scene/field_io.hpp"
#include "platform/ui/method_registry.hpp"

namespace engine::ui {

template <class... A> class ui_event {
 public:
  void add_listener(std::function<void(A...)> fn) { m_listeners.push_back(std::move(fn)); }
  void remove_all_listeners() { m_listeners.clear(); }
  // Bound calls first, in scene order, then listeners in the order they were added.
  void invoke(A... args) const {
    auto calls = m_bound;
    for (auto& c : calls) c(args...);
    auto listeners = m_listeners;
    for (auto& l : listeners) l(args...);
  }
  std::size_t bound_count() const { return m_bound.size(); }
  std::size_t listener_count() const { return m_listeners.size(); }

  // Used by the scene reader.
  void add_bound(std::function<void(A...)> fn) { m_bound.push_back(std::move(fn)); }
  void clear_bound() { m_bound.clear(); }

 private:
  std::vector<std::function<void(A...)>> m_bound;
  std::vector<std::function<void(A...)>> m_listeners;
};

// Reads a scene's array of calls; each is resolved once the scene is built and handed to add
// as a function of the event's value (0 for events without one). Fails through the context.
void read_calls(const json& j, const load_context& c, bool event_has_value,
                std::function<void(std::function<void(float)>)> add);

}  // namespace engine::ui

namespace engine {

template <> struct field_io<ui::ui_event<>> {
  static void read(const json& j, ui::ui_event<>& v, const load_context& c) {
    v.clear_bound();
    auto* event = &v;
    ui::read_calls(j, c, false, [event](std::function<void(float)> fn) {
      event->add_bound([fn] { fn(0.0f); });
    });
  }
};

template <> struct field_io<ui::ui_event<float>> {
  static void read(const json& j, ui::ui_event<float>& v, const load_context& c) {
    v.clear_bound();
    auto* event = &v;
    ui::read_calls(j, c, true, [event](std::function<void(float)> fn) { event->add_bound(std::move(fn)); });
  }
};

}  // namespace engine
