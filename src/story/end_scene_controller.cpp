/*
 * Runs the ending scene. awake finds the UI objects, start picks the ending with its lines and
 * music, and update drives two states. While the dialogue runs, each frame passes the player's
 * request to the dialogue updater and shows its wait value through the delay image and the
 * continue prompt. When the lines are done, the achievement, fade, music stop and caption are
 * triggered once, and the second state just waits to load the menu. The prompt, delay image,
 * caption and fade are each checked for null before use.
 */
#include "story/end_scene_controller.hpp"

#include "audio/audio_controller.hpp"
#include "audio/music_player.hpp"
#include "frame/achievements.hpp"
#include "frame/help_lib.hpp"
#include "frame/persistent_data.hpp"
#include "menus/fade_to_black_graphic.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/display/display.hpp"
#include "platform/input/input.hpp"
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

void end_scene_controller::awake() {
  m_text = help_lib::find_component<engine::ui::text>("/2d_canvas/text");
  m_continue = help_lib::find_component<engine::ui::text>("/2d_canvas/continue");
  m_delay = help_lib::find_component<engine::ui::image>("/2d_canvas/delay");
  m_end_text = help_lib::find_component<engine::ui::text>("/2d_canvas/end_text");
  m_fade_to_black = help_lib::find_object<fade_to_black_graphic>();
  if (!m_fade_to_black) m_fade_to_black = fade_to_black_graphic::get();
  engine::display::set_vsync(game_options::s_vsync);
  m_state = c_state_dialogue;
}

void end_scene_controller::start() {
  // Without persistent data the count stays 0, which selects the bad ending.
  int good = 0;
  if (persistent_data* pd = persistent_data::get()) good = level_outcome::count_good_levels(pd->m_prog);
  m_is_good = good >= level_outcome::c_good_levels_for_good_ending;
  engine::log::info(std::string("ending: ") + (m_is_good ? "good" : "bad") + " (" + std::to_string(good) +
                    " of 5 levels went well)");

  language_strings* lang = language_strings::get();
  std::vector<std::string> lines;
  if (lang) lines = story_strings::lines(m_is_good ? lang->m_lvl_5_outro_dialogue_good : lang->m_lvl_5_outro_dialogue_bad);
  audio_controller* music = help_lib::find_component<audio_controller>(m_is_good ? "/good_music" : "/bad_music");
  if (music) {
    if (music_player* player = music_player::get())
      player->play(*music, c_music_fade_in);
    else
      music->play(c_music_fade_in);
  }

  m_dialogue_updater = dialogue_updater(std::move(lines), 0);
  if (m_continue && lang) m_continue->set_text(story_strings::at(lang->m_pause_menu, 0));
  if (m_text) m_text->set_text("");
  help_lib::resize_2d_render_texture(help_lib::find_component<engine::camera>("/2d_camera"),
                                     help_lib::find_object<engine::ui::raw_image>());
  m_start_timer = engine::time::now();
  // Hidden here because update returns early during the input delay and would not hide it until
  // that has passed.
  if (m_continue) m_continue->game_object().set_active(false);
  if (m_end_text) {
    if (lang) m_end_text->set_text(story_strings::at(lang->m_the_end, 0));
    m_end_text->game_object().set_active(false);
  }
}

bool end_scene_controller::continue_requested() {
  using engine::input::pad_button;
  namespace in = engine::input;
  if (in::gamepad_connected())
    return in::gamepad_button_down(pad_button::north) || in::gamepad_button_down(pad_button::east) ||
           in::gamepad_button_down(pad_button::south) || in::gamepad_button_down(pad_button::west);
  using engine::input::key;
  // A touch stands for the mouse's left button, as it does on the phone.
  return in::get_key_down(key::space) || in::get_key_down(key::enter) || in::get_key_down(key::escape) ||
         in::get_mouse_button_down(0) || in::get_mouse_button_down(1) || in::pointer_pressed();
}

void end_scene_controller::update() {
  if (m_state == c_state_fading_out) {
    if (engine::time::now() - m_fade_start_time > c_fade_out_time) {
      // Disabled first so that a further frame before the scene changes cannot request the load
      // again.
      set_enabled(false);
      engine::scene_manager::load_scene("main_menu_scene");
    }
    return;
  }
  // The updater is not called during the delay either, so no dialogue line appears in the first
  // 1.5 s.
  if (engine::time::now() - m_start_timer < c_input_delay) return;

  // Must come before m_wait_t is read, so that the image and the prompt show this frame's state.
  m_dialogue_updater.on_update(m_text, continue_requested());
  const float wait = m_dialogue_updater.m_wait_t;
  // The wait value doubles as the image's fill fraction; a full 1 means the line can be dismissed.
  // The comparison allows for float rounding.
  const bool may_dismiss = engine::math::approximately(wait, 1.0f);
  if (m_delay) {
    m_delay->set_fill_amount(wait);
    // The image should be active exactly while the line cannot be dismissed, so equal flags mean
    // it is in the wrong state. At wait 0.4 may_dismiss is false; an inactive image matches that
    // and is switched on.
    if (m_delay->game_object().active_self() == may_dismiss) m_delay->game_object().set_active(!may_dismiss);
  }
  if (m_continue && m_continue->game_object().active_self() != may_dismiss) m_continue->game_object().set_active(may_dismiss);

  if (!m_dialogue_updater.is_finished()) return;
  help_lib::try_unlock_achievement(m_is_good ? help_lib::s_ach_good_end : help_lib::s_ach_bad_end);
  // From the next frame update takes the fading branch, so the steps here run only once.
  m_state = c_state_fading_out;
  if (m_fade_to_black) {
    // The length is set before activation so that the graphic already has it when it becomes
    // active.
    m_fade_to_black->m_fade_time = c_fade_out_time;
    m_fade_to_black->game_object().set_active(true);
  }
  if (music_player* player = music_player::get()) player->stop(c_fade_out_time);
  m_fade_start_time = engine::time::now();
  // The fading branch no longer refreshes the prompt and the delay image, so both are put away
  // here.
  if (m_continue) m_continue->game_object().set_active(false);
  if (m_delay) m_delay->game_object().set_active(false);
  if (m_end_text) m_end_text->game_object().set_active(true);
}

}  // namespace pellimor
