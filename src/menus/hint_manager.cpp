/*
 * Matches lesson indices against the panels gathered in awake and steers them through m_target,
 * m_use_delay and m_is_used. The panels do the fading in their own update.
 */
#include "menus/hint_manager.hpp"

#include "menus/hint_trigger.hpp"
#include "menus/hint_ui_base.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"

namespace pellimor {

void hint_manager::awake() {
  generic_singleton::awake();
  auto& w = engine::world::instance();
  m_ui_array = w.find_objects_of_type<hint_ui_base>(true);
  m_flush_num = 0;
  auto* t = w.find_object_of_type<hint_trigger>(true);
  m_trigger = t ? &t->game_object() : nullptr;
}

// Tests the object's own active flag, which the trigger clears before it asks for the first hint.
bool hint_manager::waiting_for_trigger() const { return m_trigger && m_trigger->active_self(); }

void hint_manager::show_ui(int _index) {
  if (waiting_for_trigger()) return;
  bool other_visible = false;
  for (auto* ui : m_ui_array) {
    if (!ui->game_object().active_self() || ui->m_index == _index) continue;
    ui->m_target = 0.0f;
    other_visible = true;
  }
  // Runs after the first loop, since other_visible must be complete before a panel is told to
  // wait. Used panels are skipped, but the others have still been faded out.
  for (auto* ui : m_ui_array) {
    if (ui->m_index != _index || ui->m_is_used) continue;
    ui->m_use_delay = other_visible;
    ui->refresh_strings();
    ui->game_object().set_active(true);
  }
}

void hint_manager::hide_visible_uis(int _index) {
  for (auto* ui : m_ui_array)
    if (ui->game_object().active_self() && ui->m_index == _index) ui->m_target = 0.0f;
}

void hint_manager::hint_is_used(int _index) {
  if (waiting_for_trigger()) return;
  for (auto* ui : m_ui_array)
    if (ui->m_index == _index) ui->m_is_used = true;
}

void hint_manager::on_flush() {
  const std::int32_t before = m_flush_num++;
  // before is 2 on the third flush; later counts no longer match, so this runs once.
  if (before == c_flushes_to_learn - 1) {
    hint_is_used(3);
    hide_visible_uis(3);
  }
}

namespace {
const engine::registration<hint_manager> k_hint_manager("hint_manager");
}

}  // namespace pellimor
