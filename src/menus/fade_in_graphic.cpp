#include "menus/fade_in_graphic.hpp"

#include "menus/menu_colours.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/graphic.hpp"

namespace pellimor {

void fade_in_graphic::awake() {
  m_graphic = game_object().get_component<engine::ui::graphic>();
  if (m_graphic) m_col = m_graphic->get_color();
}

void fade_in_graphic::on_enable() {
  m_time = engine::time::now();
  // Nothing shows on the first frame; from the next the graphic rises out of black.
  if (m_graphic) m_graphic->set_color({0, 0, 0, 0});
}

void fade_in_graphic::update() {
  if (!m_graphic) return;
  const float t = engine::math::clamp01(c_speed * (engine::time::now() - m_time));
  m_graphic->set_color(menu_colours::blend({0, 0, 0, 1}, m_col, t));
}

}  // namespace pellimor
