#pragma once
// A tappable element: a press and release on it calls its click event (listeners and scene
// bindings). Its target graphic is tinted for the normal, highlighted (pointer over it),
// pressed and disabled looks. Canvas groups above it can make it non-interactable.
#include "platform/scene/component.hpp"
#include "platform/ui/pointer_click_handler.hpp"
#include "platform/ui/pointer_down_handler.hpp"
#include "platform/ui/pointer_enter_handler.hpp"
#include "platform/ui/pointer_exit_handler.hpp"
#include "platform/ui/pointer_up_handler.hpp"
#include "platform/ui/ui_event.hpp"

namespace engine::ui {

class graphic;

class button : public component,
               public pointer_down_handler,
               public pointer_up_handler,
               public pointer_click_handler,
               public pointer_enter_handler,
               public pointer_exit_handler {
 public:
  bool m_interactable = true;
  graphic* m_target_graphic = nullptr;  // the graphic on the same object when not set
  color m_normal_color{1, 1, 1, 1};
  color m_highlighted_color{0.961f, 0.961f, 0.961f, 1};
  color m_pressed_color{0.784f, 0.784f, 0.784f, 1};
  color m_disabled_color{0.784f, 0.784f, 0.784f, 0.502f};
  ui_event<> m_on_click;

  ui_event<>& on_click() { return m_on_click; }
  // Its own flag and every canvas group above it.
  bool is_interactable() const;
  // Calls the click event as a tap would (when interactable).
  void press();

  void on_pointer_down(pointer_event_data& e) override;
  void on_pointer_up(pointer_event_data& e) override;
  void on_pointer_click(pointer_event_data& e) override;
  void on_pointer_enter(pointer_event_data& e) override;
  void on_pointer_exit(pointer_event_data& e) override;

  void awake() override;
  void update() override;
  void on_disable() override;

 private:
  void apply_tint();
  int m_pressers = 0;
  int m_hovers = 0;
};

}  // namespace engine::ui
