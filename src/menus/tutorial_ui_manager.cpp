/*
 * Loads both sprite sets, finds the two panels and collects the triggers in awake, then hides the
 * panels in start. A trigger calls on_tutorial_trigger, which picks the panel for the device
 * present, gives it the lesson's text and sprite, and activates it; from there the panel times and
 * hides itself.
 */
#include "menus/tutorial_ui_manager.hpp"

#include "frame/help_lib.hpp"
#include "menus/menu_strings.hpp"
#include "menus/tutorial_trigger.hpp"
#include "menus/tutorial_ui.hpp"
#include "platform/input/input.hpp"
#include "platform/render/texture.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/image.hpp"
#include "settings/language_strings.hpp"

namespace pellimor {

// The tutorial sprites live in their own folder under "sprites/".
const std::array<std::array<const char*, tutorial_ui_manager::c_lessons>, 2> tutorial_ui_manager::c_sprite_names{{
    {"tutorial/kb_move_sprite", "tutorial/kb_look_sprite", "tutorial/kb_switch_sprite", "tutorial/kb_use_sprite"},
    {"tutorial/gp_move_sprite", "tutorial/gp_look_sprite", "tutorial/gp_switch_sprite", "tutorial/gp_use_sprite"},
}};

engine::texture* tutorial_ui_manager::load(const std::string& file_name) {
  return engine::texture::load("sprites/" + file_name);
}

void tutorial_ui_manager::awake() {
  generic_singleton::awake();
  for (std::size_t set = 0; set < m_sprites.size(); ++set)
    for (std::size_t i = 0; i < c_lessons; ++i) m_sprites[set][i] = load(c_sprite_names[set][i]);
  m_kb_ui = help_lib::find_component<tutorial_ui>(c_kb_ui_path);
  m_gp_ui = help_lib::find_component<tutorial_ui>(c_gp_ui_path);
  // Triggers deactivate themselves in start, so hidden ones are asked for too. The list is
  // gathered once, and enable_all_triggers reaches only what is in it.
  m_triggers = engine::world::instance().find_objects_of_type<tutorial_trigger>(true);
}

void tutorial_ui_manager::start() {
  for (tutorial_ui* ui : {m_kb_ui, m_gp_ui}) {
    if (!ui) continue;
    // The canvas is switched on before the object is hidden, so activating the object is later
    // enough to show the panel.
    help_lib::enable_canvas_components(ui->game_object(), true);
    ui->game_object().set_active(false);
  }
}

void tutorial_ui_manager::enable_all_triggers() {
  for (auto* t : m_triggers) t->game_object().set_active(true);
}

void tutorial_ui_manager::hide_all_uis() {
  for (tutorial_ui* ui : {m_kb_ui, m_gp_ui})
    if (ui) ui->game_object().set_active(false);
}

// A held prompt still counts as showing, because holding switches off its canvas and leaves its
// object active.
bool tutorial_ui_manager::prompt_showing() const {
  for (const tutorial_ui* ui : {m_kb_ui, m_gp_ui})
    if (ui && ui->game_object().active_in_hierarchy()) return true;
  return false;
}

void tutorial_ui_manager::on_tutorial_trigger(int _tut_index) {
  tutorial_ui* shown = nullptr;
  tutorial_ui* other = nullptr;
  int set = c_keyboard_set;
  // A gamepad wins when both devices are present; with neither, no panel changes.
  if (engine::input::gamepad_connected()) {
    shown = m_gp_ui;
    other = m_kb_ui;
    set = c_gamepad_set;
  } else if (engine::input::keyboard_present()) {
    shown = m_kb_ui;
    other = m_gp_ui;
  } else {
    return;
  }
  // Rejects the -1 of a trigger whose name matched no lesson before it can index the sprites.
  if (!shown || _tut_index < 0 || _tut_index >= c_lessons) return;
  if (auto* lang = language_strings::get()) menu_strings::set(shown->m_text, lang->m_tutorial, _tut_index);
  if (shown->m_image) shown->m_image->set_sprite(m_sprites[static_cast<std::size_t>(set)][static_cast<std::size_t>(_tut_index)]);
  // Shown again from the start when it is already up.
  if (shown->game_object().active_self()) shown->game_object().set_active(false);
  // Activation runs the panel's on_enable, which restarts its clock; an object left active would
  // keep its old time, hence the switch-off first.
  shown->game_object().set_active(true);
  // Closes the panel of the other device, which may still be up if a gamepad was plugged in or
  // removed since the last lesson.
  if (other) other->game_object().set_active(false);
}

namespace {
const engine::registration<tutorial_ui_manager> k_tutorial_ui_manager("tutorial_ui_manager");
}

}  // namespace pellimor
