/*
 * Keeps a number within a range and turns presses and drags into changes of it. Pointer events go
 * through follow, which finds how far along the track the pointer is and hands that fraction to
 * set_normalized_value. The setters all end in set, which clamps the value, moves the fill and
 * handle anchors and, if the value changed, calls the listeners. They run last, so a listener that
 * reads the slider sees the new value.
 */
#include "platform/ui/slider.hpp"

#include <cmath>

#include "platform/scene/scene_object.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/rect_transform.hpp"

namespace engine::ui {
namespace {
bool vertical(slider_direction d) { return d == slider_direction::bottom_to_top || d == slider_direction::top_to_bottom; }
bool reversed(slider_direction d) { return d == slider_direction::right_to_left || d == slider_direction::top_to_bottom; }
}  // namespace

void slider::awake() {
  if (!game_object().get_component<rect_transform>()) game_object().add_component<rect_transform>();
  // Written straight to the field, so bringing a scene's value into range calls no listener.
  m_value = clamp_value(m_value);
  update_visuals();
}

void slider::on_enable() { update_visuals(); }

bool slider::is_interactable() const { return m_interactable && canvas_group::allows_interaction(game_object()); }

float slider::clamp_value(float v) const {
  // The bounds may come in either order: a minimum of 10 and a maximum of 0 still clamp to 0..10.
  float lo = std::min(m_min_value, m_max_value), hi = std::max(m_min_value, m_max_value);
  v = math::clamp(v, lo, hi);
  // Round half to even, as the value would be rounded anywhere else in the engine.
  if (m_whole_numbers) v = std::nearbyint(v);
  return v;
}

void slider::set(float v, bool notify) {
  float nv = clamp_value(v);
  // The value can stay while its place moves: at 5, raising the maximum from 10 to 20 takes the
  // normalized value from 0.5 to 0.25, so the visuals are refreshed here too. Returning without a
  // call also ends the recursion when a listener sets the same value again.
  if (nv == m_value) {
    update_visuals();
    return;
  }
  m_value = nv;
  update_visuals();
  if (notify) m_on_value_changed.invoke(m_value);
}

void slider::set_value(float v) { set(v, true); }
void slider::set_value_without_notify(float v) { set(v, false); }

float slider::normalized_value() const {
  if (m_max_value == m_min_value) return 0.0f;
  return math::inverse_lerp(m_min_value, m_max_value, m_value);
}

void slider::set_normalized_value(float n) { set_value(math::lerp(m_min_value, m_max_value, math::clamp01(n))); }

void slider::set_min_value(float v) {
  m_min_value = v;
  set(m_value, true);
}

void slider::set_max_value(float v) {
  m_max_value = v;
  set(m_value, true);
}

void slider::set_whole_numbers(bool w) {
  m_whole_numbers = w;
  set(m_value, true);
}

void slider::update_visuals() {
  float n = normalized_value();
  int axis = vertical(m_direction) ? 1 : 0;
  if (m_fill_rect) {
    vec2 mn = m_fill_rect->m_anchor_min, mx = m_fill_rect->m_anchor_max;
    // Only the slider's axis is written; the cross-axis anchors keep their layout. At n = 0.25 the
    // fill spans 0 to 0.25, or 0.75 to 1 when reversed.
    mn[axis] = reversed(m_direction) ? 1.0f - n : 0.0f;
    mx[axis] = reversed(m_direction) ? 1.0f : n;
    m_fill_rect->set_anchors(mn, mx);
  }
  if (m_handle_rect) {
    vec2 mn = m_handle_rect->m_anchor_min, mx = m_handle_rect->m_anchor_max;
    mn[axis] = mx[axis] = reversed(m_direction) ? 1.0f - n : n;
    m_handle_rect->set_anchors(mn, mx);
  }
}

void slider::follow(const pointer_event_data& e) {
  // The area the handle (or the fill) travels in; the slider's own rectangle otherwise.
  rect_transform* area = nullptr;
  // The handle's parent wins over the fill's; a rectangle without a parent is passed over.
  for (rect_transform* r : {m_handle_rect, m_fill_rect}) {
    if (area || !r || !r->transform().parent()) continue;
    area = r->transform().parent()->game_object().get_component<rect_transform>();
  }
  if (!area) area = game_object().get_component<rect_transform>();
  if (!area) return;
  const ui_rect& r = area->rect();
  int axis = vertical(m_direction) ? 1 : 0;
  // A track of no length has no position to measure and would divide by zero below.
  if (r.size[axis] <= 0.0f) return;
  vec2 local = area->canvas_to_local(e.world_position);
  float n = math::clamp01((local[axis] - r.min[axis]) / r.size[axis]);
  set_normalized_value(reversed(m_direction) ? 1.0f - n : n);
}

void slider::on_pointer_down(pointer_event_data& e) {
  if (is_interactable()) follow(e);
}

// Lets small movements count as a drag, so the handle follows the pointer closely.
void slider::on_initialize_potential_drag(pointer_event_data& e) { e.use_drag_threshold = false; }

void slider::on_drag(pointer_event_data& e) {
  if (is_interactable()) follow(e);
}

}  // namespace engine::ui
