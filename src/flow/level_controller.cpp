/*
 * Runs a gameplay step as a state machine, from loading its scenes to storing its result. awake
 * collects cameras and images, start requests missing scenes, and update then moves through
 * loading, fade in, play, pause, waiting and fade out according to m_game_state. During play, one
 * frame handles pausing, the endoscope, instrument switching and the held instrument in that
 * order, with early returns that hold back the later stages. Outside calls such as end_ultra_bad
 * and fade_out_to_next_level change the state directly. The last stage, tally, writes the progress
 * record and loads the next scene.
 */
#include "flow/level_controller.hpp"

#include "audio/music_player.hpp"
#include "frame/help_lib.hpp"
#include "frame/instrument_table.hpp"
#include "frame/level_sequence.hpp"
#include "frame/persistent_data.hpp"
#include "frame/player_command.hpp"
#include "instruments/crosshair_ui.hpp"
#include "instruments/instrument.hpp"
#include "instruments/instrument_desc_ui.hpp"
#include "instruments/instrument_text_ui.hpp"
#include "menus/fade_from_black_graphic.hpp"
#include "menus/fade_to_black_graphic.hpp"
#include "menus/gamepad_connection_checker.hpp"
#include "menus/menu_input.hpp"
#include "menus/options_ui.hpp"
#include "menus/pause_ui.hpp"
#include "menus/tutorial_ui_manager.hpp"
#include "platform/app/launch_options.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/display/display.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/render_settings.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/method_registry.hpp"
#include "platform/ui/raw_image.hpp"
#include "view/gameplay_camera.hpp"

namespace pellimor {
namespace {
const engine::option_registration k_gameplay_scene_option(
    "--gameplay-scene", true, "the gameplay scene level_base_scene adds (default: the level sequence's)");

// Registered once for the run: the display keeps its listeners for good, so this one looks the
// scene's controller up instead of holding on to one.
void listen_for_focus() {
  static bool registered = false;
  if (registered) return;
  registered = true;
  engine::display::add_focus_listener([](bool focused) {
    if (auto* lc = level_controller::get()) lc->on_focus_changed(focused);
  });
}

// Along the row of the empty hand and the instruments, round at either end.
int wrap_instrument(int id) {
  // One past the last instrument gives the empty hand, and one below the empty hand gives the last
  // instrument.
  if (id > c_instrument_count) return c_empty_hand;
  if (id < c_empty_hand) return c_instrument_count;
  return id;
}
}  // namespace

void level_controller::awake() {
  level_step::awake();
  // Confined but left visible: on a desktop the mouse is the finger of the touch layout. The
  // desktop controls hide it when they take the mouse for looking.
  engine::display::set_cursor_locked(true);
  m_cam_3d = help_lib::find_component<engine::camera>("/3d_camera");
  m_cam_2d = help_lib::find_component<engine::camera>("/2d_camera");
  m_raw_image_3d = help_lib::find_component<engine::ui::raw_image>("/render_canvas/3d_raw_image");
  m_raw_image_2d = help_lib::find_component<engine::ui::raw_image>("/render_canvas/2d_raw_image");
  // tally takes its total from the size of this list, so entries left in it would be counted in
  // this step's result.
  m_ailments.clear();
  listen_for_focus();
}

void level_controller::start() {
  if (auto* fade = fade_from_black_graphic::get()) fade->m_fade_time = c_fade_in_time;
  if (auto* options = options_ui::get()) {
    options->apply_game_options(m_cam_3d, m_raw_image_3d, m_cam_2d, m_raw_image_2d);
    options->refresh_language_strings();
  }
  m_current_instrument = c_empty_hand;
  // A negative value means that no switch is requested; play_state_update reads the devices only
  // while it is negative.
  m_next_instrument = -1;
  // A count of 1 means only the base scene is in. With more scenes already loaded nothing is
  // added, and the fade in can begin at once.
  if (engine::scene_manager::scene_count() == 1) {
    m_game_state = c_wait_for_scene_load;
    // Set before the loads are requested, as both update and load_scn go by it: 3 with the
    // scan-result scene in the build, 2 without.
    m_scene_count_needed = engine::scene_manager::scene_exists(c_scan_result_scene) ? 3 : 2;
    engine::scene_manager::load_scene(gameplay_scene_name(), engine::load_scene_mode::additive);
    start_routine(load_scn());
  } else {
    engine::log::info("no scene load needed");
    m_game_state = c_fade_in_state;
    place_endoscope_at_entry();
  }
  m_ultra_bad = false;
}

std::string level_controller::gameplay_scene_name() {
  const auto& launch = engine::current_launch();
  if (launch.has("--gameplay-scene")) return launch.value("--gameplay-scene");
  const auto& entry = help_lib::get_level_sequence();
  if (!entry.gameplay_scene.empty()) return entry.gameplay_scene;
  engine::log::warning(std::string("level_base_scene outside the level sequence: playing ") + c_dev_gameplay_scene);
  return c_dev_gameplay_scene;
}

// Adds the scan-result scene only after the gameplay scene is in, so the two loads do not overlap.
// It does not change the game state: update watches the same scene count and starts the fade in
// itself.
engine::routine level_controller::load_scn() {
  co_await engine::wait_until{[] { return engine::scene_manager::scene_count() >= 2; }};
  if (m_scene_count_needed < 3) {
    engine::log::warning(std::string("no ") + c_scan_result_scene + " to add");
    co_return;
  }
  engine::scene_manager::load_scene(c_scan_result_scene, engine::load_scene_mode::additive);
  co_await engine::wait_until{[] { return engine::scene_manager::scene_count() >= 3; }};
}

void level_controller::update() {
  switch (m_game_state) {
    case c_wait_for_scene_load:
      if (engine::scene_manager::scene_count() >= m_scene_count_needed) {
        engine::log::info("level: its scenes are in, fading in");
        m_game_state = c_fade_in_state;
        place_endoscope_at_entry();
      }
      break;
    case c_fade_in_state:
      // A missing fade graphic counts as a finished one, so a scene without it still reaches play.
      // The fade out below does the same.
      if (auto* fade = fade_from_black_graphic::get(); !fade || fade->m_is_finished) {
        if (fade) fade->game_object().set_active(false);
        if (auto* tutorial = tutorial_ui_manager::get()) tutorial->enable_all_triggers();
        m_game_state = c_play_state;
      }
      break;
    case c_play_state:
      play_state_update();
      break;
    case c_pause_state: {
      int code = menu_input::read(m_stick_in_use, true);
      bool unpause = false;
      pause_ui::get()->on_update(code, m_cam_3d, m_raw_image_3d, m_cam_2d, m_raw_image_2d, unpause);
      if (unpause) m_game_state = c_play_state;
      break;
    }
    case c_wait_state:
      break;
    case c_fade_out_state:
      if (auto* fade = fade_to_black_graphic::get(); !fade || fade->m_is_finished) {
        // The delay runs only once the screen is black. With a 4.5 s fade and a 2 s delay, tally
        // comes about 6.5 s after the fade out was asked for.
        m_timer -= engine::time::delta();
        if (m_timer <= 0.0f) tally();
      }
      break;
    default:
      break;
  }
  // Under the pause menu the view stands still: it is not drawn again until play resumes.
  if (m_cam_3d) m_cam_3d->m_hold_picture = m_game_state == c_pause_state;
}

void level_controller::place_endoscope_at_entry() {
  // Past the fog's end the wall is the fog's colour; the view clears to that colour, so the
  // renderer can leave out all that lies beyond.
  const auto& env = engine::render_settings::active();
  if (m_cam_3d && env.m_fog) m_cam_3d->m_background = engine::color(env.m_fog_color.r, env.m_fog_color.g, env.m_fog_color.b, 1.0f);
  auto* entry = engine::world::instance().find(c_entry_marker);
  auto* cam = gameplay_camera::get();
  // Without a marker or a camera the endoscope stays where it is; the background colour above has
  // been set either way.
  if (!entry || !cam) return;
  cam->place_at(entry->transform().position(), entry->transform().rotation());
}

void level_controller::fixed_update() {
  // Keeps the endoscope's fixed step in line with update, which moves it only during play.
  if (m_game_state != c_play_state) return;
  if (auto* cam = gameplay_camera::get()) cam->on_fixed_update();
}

void level_controller::play_state_update() {
  const player_command& command = player_command::current();
  // 1. Pause.
  auto* checker = gamepad_connection_checker::get();
  // Three sources lead to the same pause: a lost gamepad, the pause command and a loss of focus
  // noted earlier. Returning here keeps the endoscope and the instrument from getting one more
  // update behind the menu.
  if ((checker && checker->m_disconnected_alert) || command.pause || m_focus_pause_pending) {
    enter_pause();
    return;
  }
  // 2. The endoscope.
  if (auto* cam = gameplay_camera::get()) cam->on_update();
  // 3. A switch under way: no instrument update until it ends.
  if (m_switching_instruments) {
    m_instrument_switch_timer -= engine::time::delta();
    // end_switch returns control without updating the new instrument, so its first update comes in
    // the next play frame at the earliest.
    if (m_instrument_switch_timer <= 0.0f) end_switch();
    return;
  }
  // 4. A new request from the devices; one from the on-screen buttons stays pending.
  if (m_next_instrument < 0) m_next_instrument = read_switch_request(command);
  // 5. No switching while firing; 6. otherwise a request starts a switch.
  if (command.device_fire) {
    // Firing drops the request rather than delaying it, including one from the on-screen buttons,
    // and the held instrument is still updated below.
    m_next_instrument = -1;
  } else if (m_next_instrument >= 0) {
    start_switch();
    return;
  }
  // 7. The instrument in hand.
  if (auto* held = instrument::find(m_current_instrument)) held->instrument_state_update();
}

int level_controller::read_switch_request(const player_command& command) const {
  // Bit i stands for instrument i and bit 0 for the empty hand. The lowest number wins and the one
  // in hand is passed over: with bits 1 and 2 set and instrument 1 held, the result is 2. Direct
  // keys come before a step along the row.
  for (int i = 1; i <= c_instrument_count; ++i)
    if ((command.instrument_keys >> i & 1u) && m_current_instrument != i) return i;
  if ((command.instrument_keys & 1u) && m_current_instrument != c_empty_hand) return c_empty_hand;
  if (command.instrument_step != 0) return wrap_instrument(m_current_instrument + command.instrument_step);
  return -1;
}

void level_controller::start_switch() {
  m_instrument_switch_timer = help_lib::c_instrument_switch_time;
  m_switching_instruments = true;
  // The target is kept apart from m_next_instrument, which may be overwritten during the switch.
  // m_current_instrument stays the old one until end_switch.
  m_switch_target = m_next_instrument;
  const bool hand_was_empty = m_current_instrument == c_empty_hand;
  if (auto* out = instrument::find(m_current_instrument)) out->switch_instrument_out();
  // The incoming instrument and the text card are both told whether the hand was empty, which is
  // why that is noted before the calls.
  if (auto* next = instrument::find(m_next_instrument)) next->switch_instrument_in(hand_was_empty);
  if (auto* card = instrument_text_ui::get()) {
    card->set_instrument(m_next_instrument, hand_was_empty);
    card->game_object().set_active(true);
  }
}

void level_controller::end_switch() {
  m_switching_instruments = false;
  m_current_instrument = m_switch_target;
  // A different instrument touched during the switch is switched to next.
  if (m_next_instrument == m_switch_target) m_next_instrument = -1;
  m_switch_target = -1;
  if (auto* crosshair = crosshair_ui::get())
    crosshair->game_object().set_active(m_current_instrument != c_empty_hand);
  if (auto* desc = instrument_desc_ui::get()) {
    bool shown = false;
    // The call reports through shown whether a description panel came up; only then is the game
    // held for it.
    desc->on_instrument_switch(m_current_instrument, shown);
    if (shown) wait_for_panel();
  }
}

void level_controller::enter_pause() {
  // Cleared on entry, whatever caused the pause. Otherwise a pending loss of focus would open the
  // menu again in the first frame after resuming.
  m_focus_pause_pending = false;
  // Shown, cursor on the first item, items coloured.
  if (auto* pause = pause_ui::get()) pause->open();
  if (auto* held = instrument::find(m_current_instrument)) held->on_game_pause();
  m_game_state = c_pause_state;
}

void level_controller::pause_game() {
  if (m_game_state == c_play_state) enter_pause();
}

void level_controller::end_ultra_bad() {
  // Remembered until tally, which then replaces the level's cleared count with -1. In the wait
  // state update runs neither the endoscope nor the instrument, so another call has to move the
  // game on.
  m_ultra_bad = true;
  m_game_state = c_wait_state;
  // The blast took the instrument's work with it: no beam or spray hangs on in the smoke.
  if (auto* held = instrument::find(m_current_instrument)) held->stop_all_sounds_and_particles();
}

// The flag is set in whatever state the game is in. Focus lost during the fade in, and not
// regained, therefore pauses the first play frame.
void level_controller::on_focus_changed(bool focused) { m_focus_pause_pending = !focused; }

void level_controller::OnClick_Pause() {
  if (auto* held = instrument::find(m_current_instrument)) held->on_game_pause();
}

void level_controller::fade_out_to_next_level() {
  // A repeated call restarts only the delay, not the fade or the music stop. With 1.2 s left, the
  // timer goes back to 2 s.
  if (m_game_state == c_fade_out_state) {
    m_timer = c_tally_delay;
    return;
  }
  if (auto* music = music_player::get()) music->stop(c_music_fade_time);
  if (auto* fade = fade_to_black_graphic::get()) {
    fade->m_fade_time = c_fade_out_time;
    fade->game_object().set_active(true);
  }
  m_timer = c_tally_delay;
  m_game_state = c_fade_out_state;
  if (auto* crosshair = crosshair_ui::get()) crosshair->game_object().set_active(false);
  if (auto* desc = instrument_desc_ui::get()) desc->game_object().set_active(false);
  // The instrument gets no more updates in the fade-out state, so what it has running must be
  // stopped here.
  if (auto* held = instrument::find(m_current_instrument)) held->stop_all_sounds_and_particles();
  if (auto* tutorial = tutorial_ui_manager::get()) tutorial->hide_all_uis();
}

void level_controller::tally() {
  // Disabled first, so that another update cannot tally again and add the same ailments to the
  // record twice.
  set_enabled(false);
  int cleared = 0;
  // An ailment counts as cleared when its object is inactive. A null entry is not cleared but
  // still belongs to the total: of five entries with three inactive and one null, the result is 3
  // of 5.
  for (auto* a : m_ailments)
    if (a && !a->active_self()) ++cleared;
  const int total = static_cast<int>(m_ailments.size());
  engine::log::info("tally: " + std::to_string(cleared) + " of " + std::to_string(total) + " ailments cleared");

  auto* pd = persistent_data::get();
  const int level = help_lib::get_level_sequence().level;
  if (level < 0) engine::log::warning("level step outside the level sequence: its ailments are not counted");
  if (pd) {
    if (level >= 0) {
      // The counts are added to what the level already holds, so several steps of one level sum
      // up. The check for a negative level must come before this index, as the cast would turn -1
      // into a huge one.
      auto& prog = pd->m_prog[static_cast<std::size_t>(level)];
      prog[0] += cleared;
      prog[1] += total;
      // Overwrites the cleared sum but leaves the total, so -1 marks the level instead of counting
      // anything.
      if (m_ultra_bad) prog[0] = -1;
    }
    // Advances even when the step had no level to count for, and before the write, so that the
    // stored record points past this step.
    pd->m_seq += 1;
    pd->write_p_file();
  }
  // The next step straight away; a dialogue after the loading screen.
  const bool step_next = help_lib::get_level_sequence().scene == "level_base_scene";
  engine::scene_manager::load_scene(step_next ? "level_base_scene" : "loading_screen_scene");
}

namespace {
const engine::registration<level_controller> k_level_controller("level_controller");
const engine::ui::method_registration<level_controller> k_on_click_pause("OnClick_Pause",
                                                                        &level_controller::OnClick_Pause);
const engine::ui::method_registration<level_controller> k_pause_game("pause_game", &level_controller::pause_game);
}  // namespace

}  // namespace pellimor
