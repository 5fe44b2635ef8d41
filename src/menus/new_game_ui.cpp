/*
 * Shows a two-choice dialog and moves a highlight between the choices. awake finds the texts, and
 * start fills them and hides the dialog. After that open shows it, and on_update_menu handles one
 * input code per call until hide. The colour fade also advances inside on_update_menu, so a move
 * finishes only while those calls go on.
 */
#include "menus/new_game_ui.hpp"

#include "frame/help_lib.hpp"
#include "menus/menu_input.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/method_registry.hpp"
#include "platform/ui/text.hpp"
#include "settings/help_lib_settings.hpp"
#include "settings/language_strings.hpp"

namespace pellimor {
namespace {

const engine::registration<new_game_ui> k_new_game_ui("new_game_ui");
const engine::ui::method_registration<new_game_ui> k_new_game_cancel("OnClick_Cancel", &new_game_ui::OnClick_Cancel);

// A null text, or a position past the end of the shown language's list, leaves the text as it was.
void set_from(engine::ui::text* t, const language_table& table, std::size_t position) {
  const auto& strings = table[help_lib::get_current_language()];
  if (t && position < strings.size()) t->set_text(strings[position]);
}

}  // namespace

void new_game_ui::awake() {
  generic_singleton::awake();
  engine::transform* parent = transform().find("parent");
  auto find = [&](const char* name) { return parent ? help_lib::find_component<engine::ui::text>(*parent, name) : nullptr; };
  m_header = find("header");
  m_text = find("text");
  m_continue = find("continue");
  m_cancel = find("cancel");
  // The order must match c_item_continue = 0 and c_item_cancel = 1, since on_update_menu compares
  // the cursor index with them.
  m_pickwalker = text_pickwalker({m_continue, m_cancel}, c_item_continue, {false, false});
}

void new_game_ui::start() {
  help_lib::enable_canvas_components(game_object(), true);
  refresh_language_strings();
  menu_colours::assign_colours_to_menu_items(m_pickwalker);
  // Hidden last, once texts and colours are set; open shows it again.
  game_object().set_active(false);
}

void new_game_ui::refresh_language_strings() {
  language_strings* lang = language_strings::get();
  if (!lang) return;
  set_from(m_header, lang->m_main_menu, 1);
  set_from(m_text, lang->m_new_game_menu, 0);
  set_from(m_continue, lang->m_new_game_menu, 1);
  set_from(m_cancel, lang->m_new_game_menu, 2);
}

void new_game_ui::on_update_menu(int input) {
  // An input that arrives during the fade is dropped, not kept for later.
  if (m_in_fade) {
    menu_colours::pickwalk_text_colour_fade(m_pickwalker, help_lib::s_ui_text_default_col,
                                            help_lib::s_ui_text_highlight_col,
                                            menu_colours::fade_progress(m_fade_start_time), m_in_fade);
    return;
  }
  switch (input) {
    case menu_input::c_confirm:
      // Confirm on the continue choice has no effect here and is left to the main menu.
      if (m_pickwalker.m_index == c_item_cancel) hide();
      return;
    case menu_input::c_back:
      hide();
      return;
    // The choices sit side by side, so left and right stand in for the cursor's up and down steps.
    // A fade starts only if the step was accepted.
    case menu_input::c_left:
      if (m_pickwalker.start_new_pickwalk_up()) start_new_fade();
      return;
    case menu_input::c_right:
      if (m_pickwalker.start_new_pickwalk_down()) start_new_fade();
      return;
    default:
      return;
  }
}

void new_game_ui::start_new_fade() {
  m_fade_start_time = engine::time::now();
  m_in_fade = true;
}

void new_game_ui::open(int item) {
  // A fade left running would go on blending over the colours assigned below.
  m_in_fade = false;
  m_pickwalker.force_current(item);
  refresh_language_strings();
  menu_colours::assign_colours_to_menu_items(m_pickwalker);
  game_object().set_active(true);
}

void new_game_ui::hide() {
  m_in_fade = false;
  game_object().set_active(false);
}

bool new_game_ui::is_shown() const { return game_object().active_self(); }

void new_game_ui::OnClick_Cancel() { hide(); }

}  // namespace pellimor
