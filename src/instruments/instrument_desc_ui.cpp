/*
 * Shows an instrument's description the first time it is taken up. on_instrument_switch checks the
 * saved flag, fills in the texts and activates the object; on_enable then starts the delay and
 * holds back the tutorial prompts. While the panel is open, update fills the ring and afterwards
 * waits for a tap or key, which resumes play and deactivates the object, and on_disable lets the
 * prompts go again.
 */
#include "instruments/instrument_desc_ui.hpp"

#include "frame/help_lib.hpp"
#include "frame/instrument_table.hpp"
#include "frame/level_step.hpp"
#include "frame/persistent_data.hpp"
#include "instruments/instrument_bar_ui.hpp"
#include "menus/tutorial_ui_manager.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "settings/help_lib_settings.hpp"
#include "settings/language_strings.hpp"
#include "view/gameplay_camera.hpp"

namespace pellimor {
namespace {
const std::string& entry(const language_table& table, int index) {
  // Static because the function returns a reference: a local string would be gone by the time the
  // caller read it.
  static const std::string none;
  const auto& strings = table[help_lib::get_current_language()];
  return index >= 0 && static_cast<std::size_t>(index) < strings.size() ? strings[static_cast<std::size_t>(index)] : none;
}
}  // namespace

void instrument_desc_ui::awake() {
  generic_singleton<instrument_desc_ui>::awake();
  const engine::transform& t = transform();
  m_header = help_lib::find_component<engine::ui::text>(t, "parent/bg/header");
  m_desc = help_lib::find_component<engine::ui::text>(t, "parent/bg/desc");
  m_continue = help_lib::find_component<engine::ui::text>(t, "parent/bg/continue");
  m_delay = help_lib::find_component<engine::ui::image>(t, "parent/bg/delay");
  help_lib::insert_2d_camera_into_canvas(game_object());
}

void instrument_desc_ui::start() {
  help_lib::enable_canvas_components(game_object(), true);
  // The object has to be active until now for awake to find the children; from here on it is
  // activated only to show a description.
  game_object().set_active(false);
}

void instrument_desc_ui::on_enable() {
  // Each opening restarts the delay, so the ring and the continue line are also put back to their
  // starting state here.
  m_start_time = engine::time::now();
  tutorial_ui_manager::hold_prompts(true);
  if (m_continue) m_continue->set_enabled(false);
  if (m_delay) {
    m_delay->set_enabled(true);
    m_delay->set_fill_amount(0.0f);
  }
}

void instrument_desc_ui::on_disable() { tutorial_ui_manager::hold_prompts(false); }

void instrument_desc_ui::update() {
  const float t = engine::math::clamp01((engine::time::now() - m_start_time) / c_delay);
  if (m_delay) m_delay->set_fill_amount(t);
  // Input is not read until the ring is full, so a tap meant for play just before the panel opened
  // cannot close it. At 0.3 s, t is 0.4 and update stops here.
  if (t < 1.0f - 1e-6f) return;
  // The enabled state of the continue text serves as the flag that makes this swap happen once per
  // opening.
  if (m_continue && !m_continue->enabled()) {
    if (m_delay) m_delay->set_enabled(false);
    m_continue->set_enabled(true);
  }
  const bool tapped = help_lib::player_requests_continue();
  if (!tapped && !key_closes()) return;
  auto* lc = level_step::get();
  if (lc) {
    lc->resume_play();
    // The backdrop takes every touch; a tap on another instrument's button still means that instrument.
    if (tapped) {
      // Only a tap looks for a button; closing by key ignores where the pointer is. The instrument
      // already in hand is left out, so tapping its button just closes the panel.
      const int wanted = instrument_button_under_pointer();
      if (wanted >= 0 && wanted != lc->m_current_instrument) lc->OnClick_Instrument(wanted);
    }
  }
  game_object().set_active(false);
}

bool instrument_desc_ui::key_closes() {
  namespace in = engine::input;
  if (!in::keyboard_present()) return false;
  // On the release, so the key's press is spent on the card and Escape does not also pause.
  return in::get_key_up(in::key::enter) || in::get_key_up(in::key::space) || in::get_key_up(in::key::escape);
}

int instrument_desc_ui::instrument_button_under_pointer() {
  const auto* bar = instrument_bar_ui::s_instance;
  if (!bar) return -1;
  // Every hit under the pointer is examined, not just the topmost, because the backdrop lies over
  // the buttons.
  for (const auto& hit : engine::ui::event_system::raycast_all(engine::input::pointer_position()))
    if (hit.target)
      if (const int i = bar->button_index(&hit.target->game_object()); i >= 0) return i;
  return -1;
}

void instrument_desc_ui::on_instrument_switch(int _current_instrument, bool& _show_desc_ui) {
  // Cleared first so that every early return below tells the caller no panel was opened.
  _show_desc_ui = false;
  const int slot = instrument_of(_current_instrument).save_slot;
  if (!is_instrument(_current_instrument) || slot < 0) return;
  auto* pd = persistent_data::get();
  if (!pd) return;
  // A reference into the persistent data, so setting it to 1 is what stops the panel from opening
  // for this instrument again.
  int& shown = pd->m_wh[static_cast<std::size_t>(slot)];
  if (shown != 0) return;
  shown = 1;
  refresh_language_strings(_current_instrument);
  game_object().set_active(true);
  // The endoscope stops at once under the panel.
  if (auto* cam = gameplay_camera::get()) {
    cam->m_movement = engine::vec3(0.0f);
    if (cam->m_rigidbody) cam->m_rigidbody->set_velocity(engine::vec3(0.0f));
  }
  _show_desc_ui = true;
}

void instrument_desc_ui::refresh_language_strings(int _instrument_index) {
  const auto* strings = language_strings::get();
  if (!strings) return;
  const auto& record = instrument_of(_instrument_index);
  if (m_header) m_header->set_text(entry(strings->m_instrument_names, record.name_string));
  if (m_desc) m_desc->set_text(entry(strings->m_instrument_desc, record.desc_string));
  if (m_continue) m_continue->set_text(entry(strings->m_pause_menu, 0));
}

}  // namespace pellimor
