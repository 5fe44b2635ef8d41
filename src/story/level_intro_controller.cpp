/*
 * Runs the scene before a level as a state machine stepped once per update: timed title states, a
 * wait for the player, the dialogue and the fade-out. awake collects the scene's objects; start
 * picks the level's lines and camera moves and leaves the title texts hidden for update to reveal.
 * During the dialogue, dialogue_updater decides when the line changes, and the new line's index
 * selects a camera move, which also carries the clips of doctor and patient. After the last line
 * the step count goes up before the loading screen is requested.
 */
#include "story/level_intro_controller.hpp"

#include <string>

#include "audio/audio_controller.hpp"
#include "frame/clip_names.hpp"
#include "frame/help_lib.hpp"
#include "frame/level_sequence.hpp"
#include "frame/persistent_data.hpp"
#include "menus/fade_to_black_graphic.hpp"
#include "platform/anim/animation.hpp"
#include "platform/core/time.hpp"
#include "platform/display/display.hpp"
#include "platform/render/camera.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/raw_image.hpp"
#include "platform/ui/text.hpp"
#include "settings/dither_effect.hpp"
#include "settings/game_options.hpp"
#include "settings/help_lib_settings.hpp"
#include "settings/language_strings.hpp"
#include "story/cinematic_camera.hpp"
#include "story/cinematic_data.hpp"
#include "story/level_outcome.hpp"
#include "story/story_strings.hpp"

namespace pellimor {
namespace {

// In level order. The index is shared with m_patients and help_lib::s_patient_clips, so all three
// must be reordered together.
constexpr const char* c_patient_paths[5] = {"/old_lady_model", "/pica_model", "/fisherman_model",
                                            "/tubby_man_model", "/funny_man_model"};


// A level outside 0..4 gives null, and start then builds the dialogue from no lines.
const language_table* intro_dialogue(const language_strings& lang, int level) {
  switch (level) {
    case 0: return &lang.m_lvl_1_intro_dialogue;
    case 1: return &lang.m_lvl_2_intro_dialogue;
    case 2: return &lang.m_lvl_3_intro_dialogue;
    case 3: return &lang.m_lvl_4_intro_dialogue;
    case 4: return &lang.m_lvl_5_intro_dialogue;
    default: return nullptr;
  }
}

// A negative index leaves the character in its present clip. So does an index past the table, a
// model without an animation, or a clip that the animation lacks.
void play_clip(engine::scene_object* model, const std::vector<std::string>& table, int index, float fade) {
  if (!model || index < 0 || index >= static_cast<int>(table.size())) return;
  auto* anim = model->get_component<engine::animation>();
  if (!anim) return;
  const std::string& clip = table[static_cast<std::size_t>(index)];
  if (!anim->find_state(clip)) return;
  anim->cross_fade(clip, fade);
}

}  // namespace

void level_intro_controller::awake() {
  m_state = c_state_day;
  m_lvl_index = -1;

  m_doctor = engine::world::instance().find("/doctor_model");
  for (std::size_t i = 0; i < m_patients.size(); ++i) m_patients[i] = engine::world::instance().find(c_patient_paths[i]);
  m_cinematic_cam = help_lib::find_object<cinematic_camera>();
  m_text = help_lib::find_component<engine::ui::text>("/ui_canvas/text");
  m_continue = help_lib::find_component<engine::ui::text>("/ui_canvas/continue");
  m_delay = help_lib::find_component<engine::ui::image>("/ui_canvas/delay");
  m_title_canvas = engine::world::instance().find("/title_canvas");
  m_title_text[0] = help_lib::find_component<engine::ui::text>("/title_canvas/day");
  m_title_text[1] = help_lib::find_component<engine::ui::text>("/title_canvas/title");
  m_title_continue = help_lib::find_component<engine::ui::text>("/title_canvas/continue");
  m_whoosh_sound = help_lib::find_component<audio_controller>("/horror_whoosh_sound");

  m_cam_2d = help_lib::find_component<engine::camera>("/2d_camera");
  m_cam_3d = help_lib::find_component<engine::camera>("/3d_camera");
  m_raw_image_3d = help_lib::find_component<engine::ui::raw_image>("/canvas/raw_image_3d");
  m_raw_image_2d = help_lib::find_component<engine::ui::raw_image>("/canvas/raw_image_2d");

  engine::display::set_vsync(game_options::s_vsync);
  help_lib::resize_2d_render_texture(m_cam_2d, m_raw_image_2d);
  help_lib::resize_3d_render_texture(m_cam_3d, m_raw_image_3d);
}

void level_intro_controller::start() {
  m_lvl_index = level_outcome::level_index_of(help_lib::get_level_sequence());

  if (dither_effect* dither = help_lib::get_dither_effect()) dither->set_enabled(game_options::s_dithering == 1);

  language_strings* lang = language_strings::get();
  std::vector<std::string> lines;
  if (lang)
    if (const language_table* t = intro_dialogue(*lang, m_lvl_index)) lines = story_strings::lines(*t);
  if (cinematic_data* data = cinematic_data::get()) m_cam_moves = data->moves_of_level(m_lvl_index);
  m_dialogue_updater = dialogue_updater(std::move(lines), 0);

  if (m_text) m_text->set_text("");
  if (m_continue && lang) m_continue->set_text(story_strings::at(lang->m_pause_menu, 0));
  show(m_continue, false);

  for (std::size_t i = 0; i < m_patients.size(); ++i)
    if (m_patients[i]) m_patients[i]->set_active(static_cast<int>(i) == m_lvl_index);

  // The opening move starts whatever line it names. Its clip fade is 0, so the characters take
  // their first pose without blending into it.
  if (!m_cam_moves.empty()) begin_camera_move(m_cam_moves.front(), 0.0f);

  if (m_title_canvas) help_lib::enable_canvas_components(*m_title_canvas, true);
  if (lang) {
    if (m_title_text[0]) m_title_text[0]->set_text(story_strings::at(lang->m_days, m_lvl_index));
    if (m_title_text[1]) m_title_text[1]->set_text(story_strings::at(lang->m_titles, m_lvl_index));
    if (m_title_continue) m_title_continue->set_text(story_strings::at(lang->m_pause_menu, 0));
  }
  // show works on the text's own object, not on the canvas, so the card stays up while its texts
  // wait for their turn.
  show(m_title_text[0], false);
  show(m_title_text[1], false);
  show(m_title_continue, false);

  if (m_delay) m_delay->set_fill_amount(0.0f);
  m_timer = c_day_delay;
}

void level_intro_controller::update() {
  const float dt = engine::time::delta();
  // The day and title states set the next delay as they leave, 2.5 s and 3 s. c_state_title_wait
  // and c_state_dialogue don't use m_timer: they end on input and on the last line.
  switch (m_state) {
    case c_state_day:
      m_timer -= dt;
      if (m_timer < 0.0f) {
        show(m_title_text[0], true);
        if (m_whoosh_sound) m_whoosh_sound->play(0.0f);
        m_timer = c_title_delay;
        m_state = c_state_title;
      }
      return;
    case c_state_title:
      m_timer -= dt;
      if (m_timer < 0.0f) {
        show(m_title_text[1], true);
        m_timer = c_prompt_delay;
        m_state = c_state_title_prompt;
      }
      return;
    case c_state_title_prompt:
      m_timer -= dt;
      if (m_timer < 0.0f) {
        show(m_title_continue, true);
        if (auto* music = help_lib::find_component<audio_controller>("/music_audio")) music->play(c_music_fade_in);
        m_state = c_state_title_wait;
      }
      return;
    case c_state_title_wait:
      if (help_lib::player_requests_continue()) {
        if (m_title_canvas) m_title_canvas->set_active(false);
        // The first move was begun in start, while the title was still up, so its start time is
        // reset as the dialogue opens.
        if (m_cinematic_cam) m_cinematic_cam->reset_start_time();
        m_state = c_state_dialogue;
      }
      return;
    case c_state_dialogue:
      update_dialogue();
      return;
    case c_state_fade_out: {
      fade_to_black_graphic* fade = fade_to_black_graphic::get();
      // The end delay runs only once the fade has finished: 2.5 s of fade and then 1.5 s, about 4
      // s in all. Without a fade graphic just the 1.5 s pass.
      if (fade && !fade->m_is_finished) return;
      m_timer -= dt;
      if (m_timer < 0.0f) {
        // Disabled first, so that no further update can raise m_seq again before the new scene
        // takes over.
        set_enabled(false);
        if (persistent_data* pd = persistent_data::get()) {
          pd->m_seq += 1;
          pd->write_p_file();
        }
        engine::scene_manager::load_scene("loading_screen_scene");
      }
      return;
    }
    default:
      return;
  }
}

void level_intro_controller::update_dialogue() {
  // This controller updates the camera only from here, so not during the title card or the
  // fade-out.
  if (m_cinematic_cam) m_cinematic_cam->on_update();
  m_dialogue_updater.on_update(m_text, help_lib::player_requests_continue());
  const float wait = m_dialogue_updater.m_wait_t;
  // At a wait of 1 the line may be dismissed, and the ring gives way to the prompt; the two are
  // switched oppositely.
  const bool may_dismiss = engine::math::approximately(wait, 1.0f);
  if (m_delay) m_delay->set_fill_amount(wait);
  show(m_delay, !may_dismiss);
  show(m_continue, may_dismiss);

  if (m_dialogue_updater.m_on_next_dialogue) {
    for (const auto& move : m_cam_moves) {
      if (move.dialogue_index == m_dialogue_updater.m_index) {
        begin_camera_move(move, c_clip_fade);
        break;
      }
    }
    return;
  }
  if (m_dialogue_updater.is_finished()) {
    if (fade_to_black_graphic* fade = fade_to_black_graphic::get()) {
      fade->m_fade_time = c_fade_out_time;
      fade->game_object().set_active(true);
    }
    m_timer = c_end_delay;
    m_state = c_state_fade_out;
  }
}

void level_intro_controller::begin_camera_move(const camera_move_data& move, float clip_fade) {
  if (m_cinematic_cam) {
    m_cinematic_cam->set_next_camera_move(move);
    m_cinematic_cam->start_camera_move();
  }
  play_clip(m_doctor, help_lib::s_doctor_clips, move.doctor_anim, clip_fade);
  // Both arrays are indexed by level 0..4, so the index is checked before either is read; any
  // other level animates the doctor alone.
  if (m_lvl_index >= 0 && m_lvl_index < 5)
    play_clip(m_patients[static_cast<std::size_t>(m_lvl_index)], *help_lib::s_patient_clips[static_cast<std::size_t>(m_lvl_index)],
              move.patient_anim, clip_fade);
}

// Switches the component's whole object, and only on a change, so update_dialogue can call it
// every frame. Null is accepted, which lets callers pass lookups that found nothing.
void level_intro_controller::show(engine::component* c, bool shown) {
  if (c && c->game_object().active_self() != shown) c->game_object().set_active(shown);
}

}  // namespace pellimor
