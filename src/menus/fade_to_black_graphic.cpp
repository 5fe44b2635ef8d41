/*
 * Drives a child graphic from transparent to opaque black: enabling the object stamps the start
 * time, and update turns the elapsed share of m_fade_time into alpha until the end is reached.
 */
#include "menus/fade_to_black_graphic.hpp"

#include "frame/help_lib.hpp"
#include "menus/menu_colours.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/graphic.hpp"

namespace pellimor {

void fade_to_black_graphic::awake() {
  generic_singleton::awake();
  m_graphic = game_object().get_component_in_children<engine::ui::graphic>(true);
  m_fade_time = 1.0f;
}

void fade_to_black_graphic::start() {
  help_lib::enable_canvas_components(game_object(), true);
  game_object().set_active(false);
}

void fade_to_black_graphic::on_enable() {
  m_time = engine::time::now();
  if (m_graphic) m_graphic->set_color({0, 0, 0, 0});
  m_is_finished = false;
  m_running = true;
}

void fade_to_black_graphic::update() {
  if (!m_running) return;
  // A zero or negative duration goes straight to opaque and avoids the division; 0.5 s into a 2 s
  // fade gives 0.25.
  const float a = m_fade_time > 0.0f ? engine::math::clamp01((engine::time::now() - m_time) / m_fade_time) : 1.0f;
  if (m_graphic) m_graphic->set_color({0, 0, 0, a});
  if (menu_colours::reached_end(a)) {
    m_is_finished = true;
    m_running = false;
  }
}

}  // namespace pellimor
