/*
 * Runs the pause menu as a state machine: on_update gets one input code per frame and, by
 * m_menu_state, either works the item list or passes the frame to the options or controls screen.
 * Opening a sub-screen deactivates this menu's object, so the caller must go on calling on_update,
 * which is what notices the sub-screen closing and brings the list back. Taps on an item or the
 * resume button only leave a code in m_touch_code for the next list frame. A cursor move starts a
 * colour fade, during which the list takes no input.
 */
#include "menus/pause_ui.hpp"

#include "frame/help_lib.hpp"
#include "menus/controls_ui.hpp"
#include "menus/gamepad_connection_checker.hpp"
#include "menus/menu_input.hpp"
#include "menus/menu_strings.hpp"
#include "menus/options_ui.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/text.hpp"
#include "settings/language_strings.hpp"

namespace pellimor {

void pause_ui::awake() {
  generic_singleton::awake();
  engine::transform* parent = transform().find("parent");
  auto find = [&](const char* name) { return parent ? menu_strings::find_text(*parent, name) : nullptr; };
  m_disconnect_text = find("disconnect");
  m_header_text = find("header");
  m_continue_text = find("continue");
  m_options_text = find("options");
  m_controls_text = find("controls");
  m_quit_text = find("quit");
  // The order must match c_item_*, since on_update compares m_index with those constants; all four
  // items start unlocked.
  m_pickwalker = text_pickwalker({m_continue_text, m_options_text, m_controls_text, m_quit_text}, 0,
                                 std::vector<bool>(4, false));
}

void pause_ui::start() {
  help_lib::enable_canvas_components(game_object(), true);
  menu_colours::assign_colours_to_menu_items(m_pickwalker);
  refresh_language_strings();
  game_object().set_active(false);
}

void pause_ui::on_enable() {
  m_touch_code = 0;
  if (!m_disconnect_text) return;
  gamepad_connection_checker* checker = gamepad_connection_checker::get();
  // The alert is used up by the opening that shows it: the flag is lowered below, so coming back
  // from a sub-screen finds it down and leaves the notice empty.
  if (!checker || !checker->m_disconnected_alert) {
    m_disconnect_text->set_text("");
    return;
  }
  checker->m_disconnected_alert = false;
  language_strings* lang = language_strings::get();
  if (lang) m_disconnect_text->set_text(menu_strings::get(lang->m_gamepad_disconnect, 0));
}

void pause_ui::on_disable() {
  if (m_disconnect_text) m_disconnect_text->set_text("");
}

void pause_ui::open() {
  game_object().set_active(true);
  m_pickwalker.force_current(c_item_continue);
  menu_colours::assign_colours_to_menu_items(m_pickwalker);
}

void pause_ui::hide() {
  m_touch_code = 0;
  game_object().set_active(false);
}

void pause_ui::on_update(int input, engine::camera* cam_3d, engine::ui::raw_image* raw_image_3d,
                         engine::camera* cam_2d, engine::ui::raw_image* raw_image_2d, bool& unpause) {
  unpause = false;
  switch (m_menu_state) {
    case c_state_list: {
      // A device code wins over a tap. The tap is cleared either way, so one that loses, or
      // arrives during a fade, cannot fire on a later frame.
      int code = input != menu_input::c_nothing ? input : m_touch_code;
      m_touch_code = 0;
      if (m_in_fade) {
        menu_colours::pickwalk_text_colour_fade(m_pickwalker, help_lib::s_ui_text_default_col,
                                                help_lib::s_ui_text_highlight_col,
                                                menu_colours::fade_progress(m_fade_start_time), m_in_fade);
        return;
      }
      switch (code) {
        case menu_input::c_down:
          // False means fewer than two unlocked items, so there is nothing to fade. The step
          // wraps: down from quit (3) gives (3 + 1) % 4 = 0, continue. m_index changes at once,
          // while m_current waits for the fade to finish.
          if (m_pickwalker.start_new_pickwalk_down()) start_new_fade();
          return;
        case menu_input::c_up:
          if (m_pickwalker.start_new_pickwalk_up()) start_new_fade();
          return;
        case menu_input::c_back:
        case menu_input::c_start:
          unpause = true;
          hide();
          return;
        case menu_input::c_confirm:
          break;
        default:
          return;
      }
      switch (m_pickwalker.m_index) {
        case c_item_continue:
          unpause = true;
          if (auto* checker = gamepad_connection_checker::get()) checker->m_disconnected_alert = false;
          hide();
          return;
        case c_item_options:
          // Without an options screen in the scene the press does nothing and the list stays up.
          if (options_ui* options = options_ui::get()) {
            hide();
            options->show_screen();
            m_menu_state = c_state_options;
          }
          return;
        case c_item_controls:
          if (controls_ui* controls = controls_ui::get()) {
            hide();
            controls->show_screen();
            m_menu_state = c_state_controls;
          }
          return;
        case c_item_quit:
          // Progress is saved only at the end of a step; quitting mid-step leaves it as it was.
          set_enabled(false);
          engine::scene_manager::load_scene(c_main_menu_scene);
          return;
        default:
          return;
      }
    }
    case c_state_options: {
      options_ui* options = options_ui::get();
      if (!options) {
        return_to_list(c_item_options);
        return;
      }
      const int acted = options->on_update(input, cam_3d, raw_image_3d, cam_2d, raw_image_2d);
      // Confirm closes the screen only from its back row (10); on other rows it belongs to the
      // options screen itself.
      const bool back = acted == menu_input::c_back ||
                        (acted == menu_input::c_confirm && options->current_row() == options_ui::c_row_back);
      if (!m_in_fade && back) {
        // The language may have changed on the options screen, so the texts are renewed before the
        // list reappears.
        refresh_language_strings();
        return_to_list(c_item_options);
      }
      return;
    }
    case c_state_controls: {
      controls_ui* controls = controls_ui::get();
      // A missing controls screen counts as back, so the menu cannot get stuck in this state.
      const int acted = controls ? controls->on_update(input) : menu_input::c_back;
      if (!m_in_fade && (acted == menu_input::c_back || acted == menu_input::c_confirm))
        return_to_list(c_item_controls);
      return;
    }
    default:
      m_menu_state = c_state_list;
      return;
  }
}

// Puts the cursor on the item that opened the sub-screen. It already stood there when the list was
// hidden, so unlike open() this assigns no colours.
void pause_ui::return_to_list(int item) {
  game_object().set_active(true);
  m_pickwalker.force_current(item);
  m_menu_state = c_state_list;
}

void pause_ui::refresh_language_strings() {
  language_strings* lang = language_strings::get();
  if (!lang) return;
  menu_strings::set(m_header_text, lang->m_pause_header, 0);
  menu_strings::set(m_continue_text, lang->m_pause_menu, 0);
  menu_strings::set(m_options_text, lang->m_pause_menu, 1);
  menu_strings::set(m_controls_text, lang->m_pause_menu, 2);
  menu_strings::set(m_quit_text, lang->m_pause_menu, 3);
  // Empty text means no notice is up; filling it in regardless would announce a disconnection that
  // never happened.
  if (m_disconnect_text && !m_disconnect_text->get_text().empty())
    m_disconnect_text->set_text(menu_strings::get(lang->m_gamepad_disconnect, 0));
}

void pause_ui::start_new_fade() {
  m_fade_start_time = engine::time::now();
  m_in_fade = true;
}

void pause_ui::OnClick_Item(int index) {
  if (m_menu_state != c_state_list || index < 0 || index >= static_cast<int>(m_pickwalker.size())) return;
  // A tap lands at once, even mid-fade.
  m_in_fade = false;
  // Also forgets the step whose fade was cut short, and the colours are then assigned afresh
  // because that fade may have left them half blended.
  m_pickwalker.force_current(index);
  menu_colours::assign_colours_to_menu_items(m_pickwalker);
  m_touch_code = menu_input::c_confirm;
}

void pause_ui::OnClick_Resume() {
  if (m_menu_state == c_state_list) m_touch_code = menu_input::c_back;
}

void pause_ui::OnClick_BackMain() { engine::scene_manager::load_scene(1); }

}  // namespace pellimor
