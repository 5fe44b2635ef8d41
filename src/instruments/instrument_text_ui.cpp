/*
 * Runs the instrument's name card as a timed chain of states: wait, rise, hold, fade.
 * set_instrument fills the card and picks the first state, and update moves it along, restarting
 * m_start_time at each change. The fade ends by deactivating the object, and set_instrument does
 * not activate it again itself.
 */
#include "instruments/instrument_text_ui.hpp"

#include "frame/help_lib.hpp"
#include "frame/instrument_table.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "settings/help_lib_settings.hpp"
#include "settings/language_strings.hpp"

namespace pellimor {
namespace {
// Done when the clamped progress is within a millionth of the end.
bool reached(float t) { return t >= 1.0f - 1e-6f; }
}  // namespace

void instrument_text_ui::awake() {
  generic_singleton<instrument_text_ui>::awake();
  m_text = help_lib::find_component<engine::ui::text>(transform(), "text");
  m_rt = help_lib::find_component<engine::ui::rect_transform>(transform(), "text");
}

void instrument_text_ui::start() {
  help_lib::enable_canvas_components(game_object(), true);
  game_object().set_active(false);
}

// Restarts the current state's clock, so time spent inactive does not count towards it.
void instrument_text_ui::on_enable() { m_start_time = engine::time::now(); }

void instrument_text_ui::set_instrument(int _next_instrument, bool _current_instrument_is_none) {
  m_instrument_index = _next_instrument;
  // An earlier card may have left the text raised and faded, so position and colour are set
  // afresh.
  if (m_rt) m_rt->set_anchored_position({c_x, c_low_y});
  if (m_text) m_text->set_color(help_lib::s_ui_text_yellow_col);
  m_state = _current_instrument_is_none ? c_rise_state : c_wait_state;
  m_start_time = engine::time::now();
  const auto* strings = language_strings::get();
  if (m_text && strings) {
    const auto& names = strings->m_instrument_names[help_lib::get_current_language()];
    const auto index = static_cast<std::size_t>(instrument_of(_next_instrument).name_string);
    // A language whose list is too short for this index gives an empty card, not a read past its
    // end.
    m_text->set_text(index < names.size() ? names[index] : std::string());
  }
}

void instrument_text_ui::update() {
  const float now = engine::time::now();
  switch (m_state) {
    case c_wait_state:
      // The outgoing instrument moves out first.
      if (now - m_start_time >= c_fade_duration) {
        m_state = c_rise_state;
        m_start_time = now;
      }
      break;
    case c_rise_state: {
      const float t = engine::math::clamp01((now - m_start_time) / c_move_duration);
      // Half way through, t = 0.5 gives 0.5 * 80 - 70 = -30; the rise ends at 10. The x set by
      // set_instrument is kept.
      if (m_rt) m_rt->set_anchored_position({m_rt->anchored_position().x, t * c_rise + c_low_y});
      if (reached(t)) {
        m_state = c_hold_state;
        m_start_time = now;
      }
      break;
    }
    case c_hold_state:
      if (now - m_start_time >= c_hold_duration) {
        m_state = c_fade_state;
        m_start_time = now;
      }
      break;
    case c_fade_state: {
      const float t = engine::math::clamp01((now - m_start_time) / c_fade_duration);
      if (m_text) m_text->set_alpha(1.0f - t);
      if (reached(t)) game_object().set_active(false);
      break;
    }
    default:
      break;
  }
}

}  // namespace pellimor
