#pragma once
// The consulting room before a level: the title card (day, then title, then the prompt after
// 8 s), then the doctor-patient dialogue under the level's camera script, then a fade to black
// and the loading screen into the level's first step.
#include <array>
#include <vector>

#include "platform/scene/component.hpp"
#include "story/camera_move_data.hpp"
#include "story/dialogue_updater.hpp"

namespace engine {
class camera;
class scene_object;
namespace ui {
class image;
class raw_image;
class text;
}  // namespace ui
}  // namespace engine

namespace pellimor {

class audio_controller;
class cinematic_camera;

class level_intro_controller : public engine::component {
 public:
  static constexpr int c_state_day = 0;
  static constexpr int c_state_title = 1;
  static constexpr int c_state_title_prompt = 2;
  static constexpr int c_state_title_wait = 3;
  static constexpr int c_state_dialogue = -1;
  static constexpr int c_state_fade_out = 4;
  static constexpr float c_day_delay = 2.5f;
  static constexpr float c_title_delay = 2.5f;
  static constexpr float c_prompt_delay = 3.0f;
  static constexpr float c_music_fade_in = 3.0f;
  static constexpr float c_fade_out_time = 2.5f;
  static constexpr float c_end_delay = 1.5f;
  static constexpr float c_clip_fade = 0.25f;

  engine::scene_object* m_doctor = nullptr;
  // The five patients, one per level; only this level's is shown.
  std::array<engine::scene_object*, 5> m_patients{};
  cinematic_camera* m_cinematic_cam = nullptr;
  // The dialogue line, its continue prompt, and the ring that fills while a line may not yet be
  // dismissed.
  engine::ui::text* m_text = nullptr;
  engine::ui::text* m_continue = nullptr;
  engine::ui::image* m_delay = nullptr;
  engine::scene_object* m_title_canvas = nullptr;
  std::array<engine::ui::text*, 2> m_title_text{};  // day, title
  engine::ui::text* m_title_continue = nullptr;
  // Played as the title follows the day.
  audio_controller* m_whoosh_sound = nullptr;
  dialogue_updater m_dialogue_updater;
  // This level's camera script: each move starts at the dialogue line it names.
  std::vector<camera_move_data> m_cam_moves;
  // Seconds left in the current title or fade-out state.
  float m_timer = 0.0f;
  int m_state = c_state_day;
  // The level 0..4 from the level sequence; -1 when the entry names none.
  int m_lvl_index = -1;

  void awake() override;
  void start() override;
  void update() override;

 private:
  void update_dialogue();
  // Starts a move and cross-fades the two characters into its clips.
  void begin_camera_move(const camera_move_data& move, float clip_fade);
  void show(engine::component* c, bool shown);

  engine::camera* m_cam_2d = nullptr;
  engine::camera* m_cam_3d = nullptr;
  engine::ui::raw_image* m_raw_image_3d = nullptr;
  engine::ui::raw_image* m_raw_image_2d = nullptr;
};

}  // namespace pellimor
