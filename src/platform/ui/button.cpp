/*
 * Keeps a button's tint in step with its state and turns a click into its event. The pointer
 * handlers count the pointers that press or hover, and apply_tint chooses a colour from those
 * counts and from is_interactable. The update method repeats the choice because a canvas group
 * above can lock or free the button without a pointer event.
 */
#include "platform/ui/button.hpp"

#include "platform/scene/scene_object.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"

namespace engine::ui {

void button::awake() {
  if (!game_object().get_component<rect_transform>()) game_object().add_component<rect_transform>();
  if (!m_target_graphic) m_target_graphic = game_object().get_component<graphic>();
  apply_tint();
}

bool button::is_interactable() const { return m_interactable && canvas_group::allows_interaction(game_object()); }

void button::press() {
  if (is_active_and_enabled() && is_interactable()) m_on_click.invoke();
}

void button::on_pointer_down(pointer_event_data&) {
  // A count, not a flag: with two fingers down, lifting one leaves 1 and the pressed colour stays.
  ++m_pressers;
  apply_tint();
}

void button::on_pointer_up(pointer_event_data&) {
  if (m_pressers > 0) --m_pressers;
  apply_tint();
}

void button::on_pointer_click(pointer_event_data&) { press(); }

void button::on_pointer_enter(pointer_event_data&) {
  ++m_hovers;
  apply_tint();
}

void button::on_pointer_exit(pointer_event_data&) {
  if (m_hovers > 0) --m_hovers;
  apply_tint();
}

void button::update() { apply_tint(); }

void button::on_disable() {
  // The event system skips disabled handlers, so a later up or exit would not bring these counts
  // down.
  m_pressers = m_hovers = 0;
  if (m_target_graphic) m_target_graphic->m_tint = m_normal_color;
}

void button::apply_tint() {
  if (!m_target_graphic) return;
  // The order is the priority: disabled beats pressed, and pressed beats highlighted.
  m_target_graphic->m_tint = !is_interactable() ? m_disabled_color
                             : m_pressers > 0   ? m_pressed_color
                             : m_hovers > 0     ? m_highlighted_color
                                                : m_normal_color;
}

}  // namespace engine::ui
