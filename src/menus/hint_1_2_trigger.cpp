/*
 * Steps one panel through three texts: entering the volume shows text 0, then update alternates
 * between showing and fading. The panel fades itself, and this code only sets its target and
 * watches for its object to go inactive.
 */
#include "menus/hint_1_2_trigger.hpp"

#include "menus/hint_ui_level_1_2.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"

namespace pellimor {

void hint_1_2_trigger::awake() { m_ui = engine::world::instance().find_object_of_type<hint_ui_level_1_2>(true); }

void hint_1_2_trigger::start() {
  m_is_used = false;
  m_state = c_idle;
}

// Set m_index before calling this, because refresh_strings picks the text by it.
void hint_1_2_trigger::show_panel() {
  m_ui->m_use_delay = true;
  m_ui->refresh_strings();
  m_ui->game_object().set_active(true);
}

void hint_1_2_trigger::on_trigger_enter(engine::collider&) {
  if (m_is_used || !m_ui) return;
  m_state = c_showing;
  m_start_time = engine::time::now();
  m_ui->m_index = 0;
  show_panel();
  m_is_used = true;
}

void hint_1_2_trigger::update() {
  if (!m_ui) return;
  if (m_state == c_showing) {
    if (engine::time::now() - m_start_time > c_show_time) {
      m_ui->m_target = 0.0f;
      m_state = c_fading;
    }
  } else if (m_state == c_fading) {
    // The panel deactivates its object at alpha 0, so the text is not swapped while still visible.
    if (m_ui->game_object().active_self()) return;
    // After text 2, 3 > 2 ends the sequence.
    if (m_ui->m_index + 1 > c_last_index) {
      m_state = c_idle;
      game_object().set_active(false);
      return;
    }
    m_start_time = engine::time::now();
    m_state = c_showing;
    m_ui->m_index += 1;
    show_panel();
  }
}

namespace {
const engine::registration<hint_1_2_trigger> k_hint_1_2_trigger("hint_1_2_trigger");
}

}  // namespace pellimor
