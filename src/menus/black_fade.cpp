/*
 * Fades a black graphic by elapsed time. Enabling the overlay restarts the clock and clears
 * m_is_finished, then update sets the alpha until the end is reached and idles afterwards.
 */
#include "menus/black_fade.hpp"

#include "frame/help_lib.hpp"
#include "menus/fade_from_black_graphic.hpp"
#include "menus/fade_to_black_graphic.hpp"
#include "menus/menu_colours.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/graphic.hpp"

namespace pellimor {

template <class Self, bool ToBlack> void black_fade<Self, ToBlack>::awake() {
  generic_singleton<Self>::awake();
  m_graphic = this->game_object().template get_component_in_children<engine::ui::graphic>(true);
  // Replaces any duration set before awake.
  m_fade_time = 1.0f;
}

template <class Self, bool ToBlack> void black_fade<Self, ToBlack>::start() {
  help_lib::enable_canvas_components(this->game_object(), true);
  // The closing overlay waits hidden until a caller shows it.
  if (ToBlack) this->game_object().set_active(false);
}

template <class Self, bool ToBlack> void black_fade<Self, ToBlack>::on_enable() {
  m_time = engine::time::now();
  if (m_graphic) m_graphic->set_color({0, 0, 0, ToBlack ? 0.0f : 1.0f});
  m_is_finished = false;
  m_running = true;
}

template <class Self, bool ToBlack> void black_fade<Self, ToBlack>::update() {
  if (!m_running) return;
  // A zero or negative duration completes on the first update and avoids the division. At 0.25 s
  // of 1 s, alpha is 0.25 when closing and 0.75 when opening.
  const float a = m_fade_time > 0.0f ? engine::math::clamp01((engine::time::now() - m_time) / m_fade_time) : 1.0f;
  if (m_graphic) m_graphic->set_color({0, 0, 0, ToBlack ? a : 1.0f - a});
  if (menu_colours::reached_end(a)) {
    m_is_finished = true;
    m_running = false;
  }
}

// The template bodies live in this source file, so each overlay type needs its instantiation here.
template class black_fade<fade_to_black_graphic, true>;
template class black_fade<fade_from_black_graphic, false>;

}  // namespace pellimor
