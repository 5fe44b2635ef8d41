/*
 * Finds the screen's texts by name, fills them from the language strings and hides the screen
 * until show_screen. While it is shown, on_update takes either the frame's input code or a tap
 * stored by OnClick_Back, and closes on back or confirm.
 */
#include "menus/controls_ui.hpp"

#include "frame/help_lib.hpp"
#include "menus/menu_input.hpp"
#include "menus/menu_strings.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/text.hpp"
#include "settings/language_strings.hpp"

namespace pellimor {

void controls_ui::awake() {
  generic_singleton::awake();
  m_header = help_lib::find_component<engine::ui::text>(transform(), "header");
  // The order matters: refresh_language_strings uses the same index into m_tutorial, so "switch"
  // takes entry 2.
  const char* const names[4] = {"move", "look", "switch", "use"};
  engine::transform* parent = transform().find("parent");
  for (std::size_t i = 0; i < m_text.size(); ++i)
    m_text[i] = parent ? menu_strings::find_text(*parent, names[i]) : nullptr;
  m_back = menu_strings::find_text(transform(), "back");
  help_lib::insert_2d_camera_into_canvas(game_object());
}

void controls_ui::start() {
  help_lib::enable_canvas_components(game_object(), true);
  refresh_language_strings();
  game_object().set_active(false);
}

int controls_ui::on_update(int input) {
  // Real input wins over a stored tap, and the tap is cleared either way, so it lasts one call at
  // most.
  int code = input != menu_input::c_nothing ? input : m_touch_code;
  m_touch_code = 0;
  if (code == menu_input::c_back || code == menu_input::c_confirm) game_object().set_active(false);
  return code;
}

void controls_ui::refresh_language_strings() {
  language_strings* lang = language_strings::get();
  if (!lang) return;
  menu_strings::set(m_header, lang->m_pause_menu, 2);
  menu_strings::set(m_back, lang->m_options, 10);
  for (std::size_t i = 0; i < m_text.size(); ++i) menu_strings::set(m_text[i], lang->m_tutorial, static_cast<int>(i));
}

void controls_ui::show_screen() {
  // Drops a tap left from an earlier showing, which would otherwise close the screen on its first
  // idle update.
  m_touch_code = 0;
  refresh_language_strings();
  game_object().set_active(true);
}

bool controls_ui::is_shown() const { return game_object().active_self(); }

void controls_ui::OnClick_Back() { m_touch_code = menu_input::c_back; }

}  // namespace pellimor
