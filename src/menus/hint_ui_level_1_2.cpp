/*
 * Starts the panel at text 0 of m_hints_1_2; the trigger later raises m_index and calls
 * refresh_strings to load the next one.
 */
#include "menus/hint_ui_level_1_2.hpp"

#include "frame/help_lib.hpp"
#include "menus/menu_strings.hpp"
#include "platform/scene/registry.hpp"
#include "settings/language_strings.hpp"

namespace pellimor {

void hint_ui_level_1_2::set_index() { m_index = 0; }

void hint_ui_level_1_2::refresh_strings() {
  if (auto* lang = language_strings::get()) menu_strings::set(m_text, lang->m_hints_1_2, m_index);
}

namespace {
const engine::registration<hint_ui_level_1_2> k_hint_ui_level_1_2("hint_ui_level_1_2");
}

}  // namespace pellimor
