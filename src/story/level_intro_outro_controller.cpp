/*
 * Plays one dialogue picked from the saved progress and then moves that progress on. start chooses
 * between the opening story and a level's closing lines, judged by level_outcome, and hands them
 * to the dialogue_updater. update passes it the player's input and shows either the delay ring or
 * the continue prompt according to its wait value. Once the lines are finished the component turns
 * itself off, raises m_seq, saves and requests the loading screen.
 */
#include "story/level_intro_outro_controller.hpp"

#include <string>

#include "frame/achievements.hpp"
#include "frame/help_lib.hpp"
#include "frame/level_sequence.hpp"
#include "frame/persistent_data.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/display/display.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/raw_image.hpp"
#include "platform/ui/text.hpp"
#include "settings/game_options.hpp"
#include "settings/help_lib_settings.hpp"
#include "settings/language_strings.hpp"
#include "story/level_outcome.hpp"
#include "story/story_strings.hpp"

namespace pellimor {
namespace {


// The ultra-bad test comes before the choice by good, because good is false for that outcome too
// and it would land on the bad table. The default serves level 4 and any index above it.
const language_table& outro_table(const language_strings& lang, int level, int outcome) {
  const bool good = outcome == level_outcome::c_good;
  switch (level) {
    case 0: return good ? lang.m_lvl_1_outro_dialogue_good : lang.m_lvl_1_outro_dialogue_bad;
    case 1:
      if (outcome == level_outcome::c_ultra_bad) return lang.m_lvl_2_outro_dialogue_ultra_bad;
      return good ? lang.m_lvl_2_outro_dialogue_good : lang.m_lvl_2_outro_dialogue_bad;
    case 2: return good ? lang.m_lvl_3_outro_dialogue_good : lang.m_lvl_3_outro_dialogue_bad;
    case 3: return good ? lang.m_lvl_4_outro_dialogue_good : lang.m_lvl_4_outro_dialogue_bad;
    default: return good ? lang.m_lvl_5_outro_dialogue_good : lang.m_lvl_5_outro_dialogue_bad;
  }
}

}  // namespace

void level_intro_outro_controller::awake() {
  m_text = help_lib::find_component<engine::ui::text>("/2d_canvas/text");
  m_continue = help_lib::find_component<engine::ui::text>("/2d_canvas/continue");
  m_delay = help_lib::find_component<engine::ui::image>("/2d_canvas/delay");
  engine::display::set_vsync(game_options::s_vsync);
  m_ultra = false;
}

void level_intro_outro_controller::start() {
  persistent_data* pd = persistent_data::get();
  language_strings* lang = language_strings::get();
  std::vector<std::string> lines;
  // Without persistent data there is no progress to judge, so that case gets the opening story
  // too.
  if (!pd || pd->m_seq == 0) {
    engine::log::info("dialogue: new_game_intro_language_data");
    if (lang) lines = story_strings::lines(lang->m_new_game_intro);
  } else {
    const int level = level_outcome::level_index_of(help_lib::get_level_sequence());
    // compute takes the entry by reference: a total it raises to 1 stays raised in pd and is still
    // so when update saves.
    const int outcome = level_outcome::compute(pd->m_prog[static_cast<std::size_t>(level)]);
    // Only level 2 has an ultra-bad ending; any other level that got there closes as bad.
    m_ultra = outcome == level_outcome::c_ultra_bad && level == 1;
    engine::log::info("dialogue: " + level_outcome::outro_asset(level, outcome));
    if (lang) lines = story_strings::lines(outro_table(*lang, level, outcome));
  }
  m_dialogue_updater = dialogue_updater(std::move(lines), 0);
  if (m_continue && lang) m_continue->set_text(story_strings::at(lang->m_pause_menu, 0));
  if (m_text) m_text->set_text("");

  help_lib::resize_2d_render_texture(help_lib::find_component<engine::camera>("/2d_camera"),
                                     help_lib::find_object<engine::ui::raw_image>());
  // A music setting of 0.5 gives a volume of 0.5 * 0.4 = 0.2.
  if (auto* music = help_lib::find_object<engine::audio_source>())
    music->set_volume(help_lib::get_music_volume() * c_music_weight);

  m_start_timer = engine::time::now();
  if (m_continue) m_continue->game_object().set_active(false);
}

void level_intro_outro_controller::update() {
  // For the first 1.5 s the dialogue isn't updated at all, so a press in that time doesn't reach
  // it.
  if (engine::time::now() - m_start_timer < c_input_delay) return;
  m_dialogue_updater.on_update(m_text, help_lib::player_requests_continue());
  const float wait = m_dialogue_updater.m_wait_t;
  const bool may_dismiss = engine::math::approximately(wait, 1.0f);
  if (m_delay) {
    m_delay->set_fill_amount(wait);
    // Equal flags mean the ring is in the wrong state, since it has to be off exactly when the
    // line may be dismissed.
    if (m_delay->game_object().active_self() == may_dismiss) m_delay->game_object().set_active(!may_dismiss);
  }
  if (m_continue && m_continue->game_object().active_self() != may_dismiss) m_continue->game_object().set_active(may_dismiss);

  if (!m_dialogue_updater.is_finished()) return;
  // Off before m_seq rises, so a later update can't count the step twice.
  set_enabled(false);
  if (persistent_data* pd = persistent_data::get()) {
    pd->m_seq += 1;
    pd->write_p_file();
  }
  // Decided in start, but unlocked only after the closing dialogue has run to its end.
  if (m_ultra) help_lib::try_unlock_achievement(help_lib::s_ach_oops);
  engine::scene_manager::load_scene("loading_screen_scene");
}

}  // namespace pellimor
