/*
 * Runs the main menu as a state machine: a fade-in, the item list, and the options, controls and
 * new-game screens. Each frame one input code is read and given to the current state, while touch
 * handlers arrive by registered name and share the same opening and starting helpers. Opening a
 * screen hides the list and changes m_menu_state; return_to_main_list reverses both. m_mm_pickwalk
 * holds the cursor and the locked items, and its order must match the c_item constants.
 */
#include "menus/main_menu_controller.hpp"

#include <string>

#include "audio/audio_controller.hpp"
#include "audio/music_player.hpp"
#include "frame/achievements.hpp"
#include "frame/help_lib.hpp"
#include "frame/persistent_data.hpp"
#include "menus/controls_ui.hpp"
#include "menus/fade_from_black_graphic.hpp"
#include "menus/menu_input.hpp"
#include "menus/new_game_ui.hpp"
#include "menus/options_ui.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/display/display.hpp"
#include "platform/input/input.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/method_registry.hpp"
#include "platform/ui/raw_image.hpp"
#include "platform/ui/text.hpp"
#include "settings/help_lib_settings.hpp"
#include "settings/language_strings.hpp"

namespace pellimor {
namespace {

using engine::ui::method_registration;

// awake does not look this image up, so it is registered as a field by name; the options screen
// receives it in update.
const engine::registration<main_menu_controller> k_main_menu_controller("main_menu_controller", [](auto& f) {
  f.field("m_raw_image_2d", &main_menu_controller::m_raw_image_2d);
});
// The strings are the names the handlers are registered under and are independent of the C++
// identifiers, so renaming a method does not change them.
const method_registration<main_menu_controller> k_continue("OnClick_0_Continue", &main_menu_controller::OnClick_0_Continue);
const method_registration<main_menu_controller> k_new_game("OnClick_1_NewGame", &main_menu_controller::OnClick_1_NewGame);
const method_registration<main_menu_controller> k_setting("OnClick_2_Setting", &main_menu_controller::OnClick_2_Setting);
const method_registration<main_menu_controller> k_description("OnClick_3_Description",
                                                               &main_menu_controller::OnClick_3_Description);
const method_registration<main_menu_controller> k_sure("OnClick_NewGame_Sure", &main_menu_controller::OnClick_NewGame_Sure);
const method_registration<main_menu_controller> k_cancel("OnClick_NewGame_Cancel",
                                                          &main_menu_controller::OnClick_NewGame_Cancel);
const method_registration<main_menu_controller> k_quit("OnClick_5_Quit", &main_menu_controller::OnClick_5_Quit);

constexpr const char* c_main_menu_ui_path = "/menu_ui";
constexpr const char* c_loading_screen_scene = "loading_screen_scene";
constexpr const char* c_intro_outro_scene = "level_intro_outro_scene";

}  // namespace

// An optional hook: with none set, the call does nothing.
void main_menu_controller::show_interstitial() {
  if (s_show_interstitial) s_show_interstitial();
}

void main_menu_controller::bao_xiang() {
  if (s_show_treasure_box) s_show_treasure_box();
}

void main_menu_controller::awake() {
  m_main_menu_ui = engine::world::instance().find(c_main_menu_ui_path);
  engine::transform* parent = m_main_menu_ui ? m_main_menu_ui->transform().find("parent") : nullptr;
  auto item = [&](const char* name) {
    // A missing menu or parent gives null for every item, and the later code checks for it before
    // setting text.
    return parent ? help_lib::find_component<engine::ui::text>(*parent, name) : nullptr;
  };
  m_continue_text = item("continue");
  m_new_game_text = item("new_game");
  m_options_text = item("options");
  m_controls_text = item("controls");
  m_credits_text = item("credits");
  m_quit_text = item("quit");
  // One flag for each of the six items. Credits stays locked for good, while start decides about
  // continue.
  std::vector<bool> locked(6, false);
  locked[c_item_credits] = true;
  // The cursor begins on new game because whether continue can be used is not known until start.
  m_mm_pickwalk = text_pickwalker({m_continue_text, m_new_game_text, m_options_text, m_controls_text, m_credits_text,
                                   m_quit_text},
                                  c_item_new_game, locked);
  m_cam_2d = help_lib::find_component<engine::camera>("/2d_camera");
}

void main_menu_controller::start() {
  const bool saved = has_saved_progress();
  // Without progress the cursor stays on new game and continue is locked; with it, continue is
  // unlocked first and then selected.
  m_mm_pickwalk.m_locked[c_item_continue] = !saved;
  if (saved) m_mm_pickwalk.force_current(c_item_continue);

  refresh_language_strings();
  if (options_ui* options = options_ui::get()) options->refresh_language_strings();

  m_in_fade = false;
  m_menu_state = c_state_fade_in;
  if (m_main_menu_ui) help_lib::enable_canvas_components(*m_main_menu_ui, true);
  // Must follow force_current, so that the highlight lands on the chosen item.
  menu_colours::assign_colours_to_menu_items(m_mm_pickwalk);

  if (fade_from_black_graphic* fade = fade_from_black_graphic::get()) fade->m_fade_time = c_fade_in_time;
  m_stick_in_use = false;

  music_player* player = help_lib::find_component<music_player>("/music");
  audio_controller* music = help_lib::find_component<audio_controller>("/music");
  // Both components are looked up on the same object, and the music is skipped if either is
  // missing.
  if (player && music) player->play(*music, 0.0f);

  // The start-up scene hid the pointer; where a mouse stands in for the finger it must show.
  if (engine::input::mouse_present()) engine::display::set_cursor_visible(true);
}

void main_menu_controller::update() { handle_keys_and_gamepad(); }

bool main_menu_controller::has_saved_progress() const {
  persistent_data* pd = persistent_data::get();
  // Missing data counts as no progress, the same as sequence 0.
  return pd && pd->m_seq != 0;
}

void main_menu_controller::refresh_language_strings() {
  const int index = static_cast<int>(help_lib::get_current_language());
  engine::log::info("language: current_language = " + std::to_string(index));
  language_strings* lang = language_strings::get();
  if (!lang) return;
  const auto& strings = lang->m_main_menu[help_lib::get_current_language()];
  engine::ui::text* items[6] = {m_continue_text, m_new_game_text, m_options_text,
                                m_controls_text, m_credits_text,  m_quit_text};
  // Bounded by both arrays: with only four strings, say, the controls, credits and quit slots
  // would be treated by index, so slots 4 and 5 keep their present text.
  for (std::size_t i = 0; i < 6; ++i)
    if (items[i] && i < strings.size()) items[i]->set_text(strings[i]);
}

// Until m_in_fade is cleared, the main list plays the colour change and ignores input.
void main_menu_controller::start_new_fade() {
  m_fade_start_time = engine::time::now();
  m_in_fade = true;
}

// Overwrites the stored progress without asking, so callers confirm first when there is any. The
// defaults are written before the scene is loaded, and disabling the component keeps further input
// from being handled meanwhile.
void main_menu_controller::start_new_game() {
  set_enabled(false);
  if (persistent_data* pd = persistent_data::get()) {
    pd->set_default_values();
    pd->write_p_file();
  }
  engine::scene_manager::load_scene(c_intro_outro_scene);
}

void main_menu_controller::open_new_game_dialog() {
  new_game_ui* dialog = new_game_ui::get();
  if (!dialog) return;
  if (m_main_menu_ui) m_main_menu_ui->set_active(false);
  // Opens on cancel, so that a hasty confirm does not erase the saved game.
  dialog->open(new_game_ui::c_item_cancel);
}

void main_menu_controller::open_options() {
  options_ui* options = options_ui::get();
  // Leaves before the list is hidden, so a missing screen keeps the menu visible and its state
  // unchanged.
  if (!options) return;
  if (m_main_menu_ui) m_main_menu_ui->set_active(false);
  options->show_screen();
  m_menu_state = c_state_options;
}

void main_menu_controller::open_controls() {
  controls_ui* controls = controls_ui::get();
  if (!controls) return;
  if (m_main_menu_ui) m_main_menu_ui->set_active(false);
  controls->show_screen();
  m_menu_state = c_state_controls;
}

// Shared way back from the sub-screens; item is the entry the cursor should rest on, normally the
// one that opened the screen.
void main_menu_controller::return_to_main_list(int item) {
  if (m_main_menu_ui) m_main_menu_ui->set_active(true);
  m_mm_pickwalk.force_current(item);
  // A tap may have opened the screen from another item: the highlight follows the cursor.
  menu_colours::assign_colours_to_menu_items(m_mm_pickwalk);
  m_menu_state = c_state_main;
}

// ---- Touch ----

void main_menu_controller::OnClick_0_Continue() {
  bao_xiang();
  show_interstitial();
  engine::scene_manager::load_scene(c_loading_screen_scene);
}

void main_menu_controller::OnClick_1_NewGame() {
  show_interstitial();
  bao_xiang();
  // With nothing to lose the game starts at once; otherwise the dialog asks first.
  if (!has_saved_progress()) {
    start_new_game();
    return;
  }
  open_new_game_dialog();
  // Set even if no dialog was found; the next update then falls back to the main list.
  m_menu_state = c_state_new_game;
}

void main_menu_controller::OnClick_2_Setting() {
  show_interstitial();
  open_options();
}

void main_menu_controller::OnClick_3_Description() {
  show_interstitial();
  open_controls();
}

void main_menu_controller::OnClick_NewGame_Sure() {
  // The dialog has already asked, so progress is reset without another check.
  start_new_game();
  show_interstitial();
}

void main_menu_controller::OnClick_NewGame_Cancel() {
  if (m_main_menu_ui) m_main_menu_ui->set_active(true);
  // Puts the cursor back on the item that led to the dialog, then recolours the list to match.
  m_mm_pickwalk.force_current(c_item_new_game);
  menu_colours::assign_colours_to_menu_items(m_mm_pickwalk);
  m_menu_state = c_state_main;
  show_interstitial();
}

void main_menu_controller::OnClick_5_Quit() {
  set_enabled(false);
  help_lib::shutdown_game();
}

// ---- Keys and gamepad ----

void main_menu_controller::handle_keys_and_gamepad() {
  // Read once per frame, before the switch, so that the list and the sub-screens all act on the
  // same code.
  const int code = menu_input::read(m_stick_in_use, false);
  switch (m_menu_state) {
    case c_state_fade_in: {
      fade_from_black_graphic* fade = fade_from_black_graphic::get();
      // A scene without the overlay goes straight to the list. Input during the fade is dropped,
      // because this state returns without looking at code.
      if (!fade || fade->m_is_finished) {
        if (fade) fade->game_object().set_active(false);
        m_menu_state = c_state_main;
      }
      return;
    }
    case c_state_main:
      if (m_in_fade) {
        menu_colours::pickwalk_text_colour_fade(m_mm_pickwalk, help_lib::s_ui_text_default_col,
                                                help_lib::s_ui_text_highlight_col,
                                                menu_colours::fade_progress(m_fade_start_time), m_in_fade);
        return;
      }
      if (code == menu_input::c_up) {
        // The fade starts only if the pickwalker reports a move.
        if (m_mm_pickwalk.start_new_pickwalk_up()) start_new_fade();
        return;
      }
      if (code == menu_input::c_down) {
        if (m_mm_pickwalk.start_new_pickwalk_down()) start_new_fade();
        return;
      }
      if (code != menu_input::c_confirm) return;
      switch (m_mm_pickwalk.m_index) {
        case c_item_continue:
          // Stops update from acting on a second confirm while the load is pending.
          set_enabled(false);
          engine::scene_manager::load_scene(c_loading_screen_scene);
          return;
        case c_item_new_game:
          if (has_saved_progress()) {
            open_new_game_dialog();
            m_menu_state = c_state_new_game;
          } else {
            start_new_game();
          }
          return;
        case c_item_options:
          open_options();
          return;
        case c_item_controls:
          open_controls();
          return;
        case c_item_quit:
          set_enabled(false);
          help_lib::shutdown_game();
          return;
        // Credits has no case of its own, so it would end here without effect.
        default:
          return;
      }
    case c_state_options: {
      options_ui* options = options_ui::get();
      // A missing screen counts as back, which brings the hidden list up again instead of leaving
      // the player stuck.
      const int acted = options ? options->on_update(code, nullptr, nullptr, m_cam_2d, m_raw_image_2d) : menu_input::c_back;
      // Confirm leaves the screen only from its back row; on other rows it belongs to the options
      // themselves.
      const bool back = acted == menu_input::c_back ||
                        (acted == menu_input::c_confirm && options && options->current_row() == options_ui::c_row_back);
      if (!m_in_fade && back) {
        // The language may have changed in the options, so the list's texts are renewed before it
        // reappears.
        refresh_language_strings();
        return_to_main_list(c_item_options);
      }
      return;
    }
    case c_state_controls: {
      controls_ui* controls = controls_ui::get();
      const int acted = controls ? controls->on_update(code) : menu_input::c_back;
      // Unlike in the options, confirm closes this screen wherever it is pressed.
      if (!m_in_fade && (acted == menu_input::c_back || acted == menu_input::c_confirm))
        return_to_main_list(c_item_controls);
      return;
    }
    case c_state_new_game: {
      new_game_ui* dialog = new_game_ui::get();
      if (!dialog) {
        return_to_main_list(c_item_new_game);
        return;
      }
      // Both values are taken before on_update_menu, which may change them: the key must apply to
      // the item highlighted when it was pressed, and a key that arrives during a fade is ignored.
      const bool was_fading = dialog->m_in_fade;
      const int on_item = dialog->m_pickwalker.m_index;
      dialog->on_update_menu(code);
      if (was_fading || m_in_fade) return;
      // Back cancels from either item, whereas confirm counts as cancel only on the cancel item.
      if (code == menu_input::c_back || (code == menu_input::c_confirm && on_item == new_game_ui::c_item_cancel)) {
        return_to_main_list(c_item_new_game);
      } else if (code == menu_input::c_confirm && on_item == new_game_ui::c_item_continue) {
        start_new_game();
      }
      return;
    }
    default:
      return;
  }
}

}  // namespace pellimor
