/*
 * Builds a button for each table record on creation, then polls the level step every frame and
 * redraws the row only when the selected instrument changes. A tap goes the other way: its
 * listener asks the level step for the instrument, and the mark follows once selected_instrument
 * reports it. The static instance lets the description panel find out which button an object
 * belongs to.
 */
#include "instruments/instrument_bar_ui.hpp"

#include <string>

#include <nlohmann/json.hpp>

#include "frame/help_lib.hpp"
#include "frame/level_step.hpp"
#include "platform/scene/scene_loader.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform.hpp"

namespace pellimor {

instrument_bar_ui* instrument_bar_ui::s_instance = nullptr;

void instrument_bar_ui::awake() {
  s_instance = this;
  for (const auto& r : k_instruments) {
    const nlohmann::json button = {{"name", "weapon_" + std::to_string(r.id)},
                                   {"template", c_button_template},
                                   {"components", {{{"type", "image"}, {"m_sprite", std::string(r.icon)}}}}};
    auto& o = engine::instantiate_json(button, "the instrument bar", &transform());
    // With five instruments, id 5 stays where the template stands, id 4 moves 80 units left and id
    // 0 moves 400.
    if (auto* rt = o.get_component<engine::ui::rect_transform>())
      rt->set_anchored_position(rt->anchored_position() -
                                engine::vec2(c_button_spacing * static_cast<float>(c_instrument_count - r.id), 0.0f));
    if (auto* b = o.get_component<engine::ui::button>())
      b->on_click().add_listener([id = r.id] {
        // The level step is looked up at the tap, not captured, so the listener holds no pointer
        // that could go stale.
        if (auto* step = level_step::get()) step->OnClick_Instrument(id);
      });
    m_buttons[static_cast<std::size_t>(r.id)] = o.get_component<engine::ui::image>();
  }
  m_mark = help_lib::find_component<engine::ui::rect_transform>(transform(), "selected");
}

void instrument_bar_ui::on_destroy() {
  if (s_instance == this) s_instance = nullptr;
}

void instrument_bar_ui::update() {
  if (const auto* lc = level_step::get()) mark(lc->selected_instrument());
}

void instrument_bar_ui::mark(int instrument_id) {
  // As m_marked starts at -2, the first call with id 0 still gets through and dims the other
  // buttons.
  if (instrument_id == m_marked) return;
  m_marked = instrument_id;
  for (std::size_t i = 0; i < m_buttons.size(); ++i) {
    if (!m_buttons[i]) continue;
    const bool on = static_cast<int>(i) == instrument_id;
    engine::color c = m_buttons[i]->get_color();
    c.a = on ? 1.0f : c_dimmed_alpha;
    m_buttons[i]->set_color(c);
    if (on && m_mark) {
      const auto& b = m_buttons[i]->rect();
      m_mark->set_anchors(b.m_anchor_min, b.m_anchor_max);
      m_mark->set_anchored_position(b.anchored_position());
    }
  }
  // The range tests come first because they guard the array index; an id without a button hides
  // the mark.
  if (m_mark) m_mark->game_object().set_active(instrument_id >= 0 && instrument_id < static_cast<int>(m_buttons.size()) &&
                                                 m_buttons[static_cast<std::size_t>(instrument_id)]);
}

int instrument_bar_ui::button_index(const engine::scene_object* o) const {
  for (std::size_t i = 0; i < m_buttons.size(); ++i)
    if (o && m_buttons[i] && &m_buttons[i]->game_object() == o) return static_cast<int>(i);
  return -1;
}

}  // namespace pellimor
