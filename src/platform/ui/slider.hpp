#pragma once
// A value between a minimum and a maximum (optionally whole numbers), set by pressing or
// dragging along it. It stretches its fill rectangle up to the value and places its handle
// there, both within their parents' rectangles (the fill area and the handle slide area).
#include "platform/scene/component.hpp"
#include "platform/ui/drag_handler.hpp"
#include "platform/ui/pointer_down_handler.hpp"
#include "platform/ui/ui_event.hpp"

namespace engine::ui {

class rect_transform;

enum class slider_direction { left_to_right, right_to_left, bottom_to_top, top_to_bottom };

class slider : public component, public pointer_down_handler, public drag_handler {
 public:
  float m_min_value = 0.0f;
  float m_max_value = 1.0f;
  bool m_whole_numbers = false;
  float m_value = 0.0f;
  slider_direction m_direction = slider_direction::left_to_right;
  rect_transform* m_fill_rect = nullptr;
  rect_transform* m_handle_rect = nullptr;
  bool m_interactable = true;
  ui_event<float> m_on_value_changed;

  float value() const { return m_value; }
  // Clamped (and rounded to whole numbers); a change calls on_value_changed.
  void set_value(float v);
  void set_value_without_notify(float v);
  float normalized_value() const;
  void set_normalized_value(float n);
  void set_min_value(float v);
  void set_max_value(float v);
  void set_whole_numbers(bool w);
  ui_event<float>& on_value_changed() { return m_on_value_changed; }
  bool is_interactable() const;

  void on_pointer_down(pointer_event_data& e) override;
  void on_initialize_potential_drag(pointer_event_data& e) override;
  void on_drag(pointer_event_data& e) override;

  void awake() override;
  void on_enable() override;

 private:
  float clamp_value(float v) const;
  void set(float v, bool notify);
  void update_visuals();
  void follow(const pointer_event_data& e);
};

}  // namespace engine::ui
