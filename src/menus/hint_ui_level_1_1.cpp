/*
 * Derives the panel's lesson from its object's name and fills its text from m_hints. The base's
 * awake calls set_index, and the manager calls refresh_strings before showing the panel.
 */
#include "menus/hint_ui_level_1_1.hpp"

#include "frame/help_lib.hpp"
#include "menus/menu_strings.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene_object.hpp"
#include "settings/language_strings.hpp"

namespace pellimor {

void hint_ui_level_1_1::set_index() {
  const std::string& n = game_object().name();
  // The first match wins, and a name with none of these words keeps -1.
  if (n.find("scan") != std::string::npos)
    m_index = 0;
  else if (n.find("cut") != std::string::npos)
    m_index = 1;
  else if (n.find("laser") != std::string::npos)
    m_index = 2;
  else if (n.find("flush") != std::string::npos)
    m_index = 3;
}

void hint_ui_level_1_1::refresh_strings() {
  if (auto* lang = language_strings::get()) menu_strings::set(m_text, lang->m_hints, m_index);
}

namespace {
const engine::registration<hint_ui_level_1_1> k_hint_ui_level_1_1("hint_ui_level_1_1");
}

}  // namespace pellimor
