/*
 * Shows dialogue lines one at a time as a small state machine driven by on_update: a pause, then a
 * line, then a pause again once the caller asks to go on, until the index leaves the list. The
 * timer restarts at each change of state, so each wait counts from there.
 */
#include "story/dialogue_updater.hpp"

#include "platform/core/math.hpp"
#include "platform/core/time.hpp"
#include "platform/ui/text.hpp"

namespace pellimor {

dialogue_updater::dialogue_updater(std::vector<std::string> strings, int start_index)
    : m_strings(std::move(strings)), m_index(start_index), m_timer(engine::time::now()) {}

void dialogue_updater::on_update(engine::ui::text* _text, bool _to_next_dialogue) {
  // Cleared on each call, so the flag holds only until the next update and has to be read before
  // it.
  m_on_next_dialogue = false;
  switch (m_state) {
    case c_state_pause: {
      const float u = engine::math::clamp01((engine::time::now() - m_timer) / c_pause_time);
      if (!engine::math::approximately(u, 1.0f)) return;
      // A start index below 0 or past the end leads straight to the finished state.
      if (m_index >= 0 && m_index < static_cast<int>(m_strings.size())) {
        if (_text) _text->set_text(m_strings[static_cast<std::size_t>(m_index)]);
        // While a line is on screen, the index already points to the one after it.
        ++m_index;
        m_state = c_state_line;
      } else {
        m_state = c_state_finished;
      }
      m_timer = engine::time::now();
      return;
    }
    case c_state_line:
      m_wait_t = engine::math::clamp01((engine::time::now() - m_timer) / c_min_line_time);
      // A request made before the minimum time is up is not remembered; it must be given again in
      // a later call.
      if (engine::math::approximately(m_wait_t, 1.0f) && _to_next_dialogue) {
        if (_text) _text->set_text("");
        m_state = c_state_pause;
        m_timer = engine::time::now();
        m_on_next_dialogue = true;
        m_wait_t = 0.0f;
      }
      return;
    default:
      return;
  }
}

}  // namespace pellimor
