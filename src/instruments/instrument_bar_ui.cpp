#include "instruments/instrument_bar_ui.hpp"

#include <string>

#include "frame/help_lib.hpp"
#include "frame/level_step.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"

namespace pellimor {

instrument_bar_ui* instrument_bar_ui::s_instance = nullptr;

void instrument_bar_ui::awake() {
  s_instance = this;
  for (std::size_t i = 0; i < m_buttons.size(); ++i)
    m_buttons[i] = help_lib::find_component<engine::ui::image>(transform(), "weapon_" + std::to_string(i));
  m_mark = help_lib::find_component<engine::ui::rect_transform>(transform(), "selected");
}

void instrument_bar_ui::on_destroy() {
  if (s_instance == this) s_instance = nullptr;
}

void instrument_bar_ui::update() {
  if (const auto* lc = level_step::get()) mark(lc->selected_weapon());
}

void instrument_bar_ui::mark(int weapon) {
  if (weapon == m_marked) return;
  m_marked = weapon;
  for (std::size_t i = 0; i < m_buttons.size(); ++i) {
    if (!m_buttons[i]) continue;
    const bool on = static_cast<int>(i) == weapon;
    engine::color c = m_buttons[i]->get_color();
    c.a = on ? 1.0f : c_dimmed_alpha;
    m_buttons[i]->set_color(c);
    if (on && m_mark) {
      const auto& b = m_buttons[i]->rect();
      m_mark->set_anchors(b.m_anchor_min, b.m_anchor_max);
      m_mark->set_anchored_position(b.anchored_position());
    }
  }
  if (m_mark) m_mark->game_object().set_active(weapon >= 0 && weapon < static_cast<int>(m_buttons.size()) &&
                                                 m_buttons[static_cast<std::size_t>(weapon)]);
}

int instrument_bar_ui::button_index(const engine::scene_object* o) const {
  for (std::size_t i = 0; i < m_buttons.size(); ++i)
    if (o && m_buttons[i] && &m_buttons[i]->game_object() == o) return static_cast<int>(i);
  return -1;
}

}  // namespace pellimor
