/*
 * Blends a graphic between its starting colour and black, driven by the time accumulated since it
 * was last enabled.
 */
#include "menus/flashing_graphic.hpp"

#include "menus/menu_colours.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/graphic.hpp"

namespace pellimor {

void flashing_graphic::awake() { m_graphic = game_object().get_component<engine::ui::graphic>(); }

void flashing_graphic::start() {
  if (m_graphic) m_start_col = m_graphic->get_color();
  m_has_start_col = true;
}

void flashing_graphic::on_enable() { m_time = 0.0f; }

void flashing_graphic::update() {
  if (!m_graphic || !m_has_start_col) return;
  m_time += engine::time::delta();
  // The value climbs to 0.75 and falls back: at 1.0 s it is 0.5, and at 1.5 s it is 0 again.
  const float s = engine::math::ping_pong(m_time, c_half_period);
  m_graphic->set_color(menu_colours::blend(m_start_col, {0, 0, 0, 1}, s));
}

}  // namespace pellimor
