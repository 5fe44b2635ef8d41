#pragma once
// The last scene of the play-through: the good ending when at least three of the five levels
// went well, else the bad one; its achievement, a 6 s fade with the closing caption, and back
// to the main menu. Progress stays at this scene, so "continue" plays it again.
#include "platform/scene/component.hpp"
#include "story/dialogue_updater.hpp"

namespace engine::ui {
class image;
class text;
}  // namespace engine::ui

namespace pellimor {

class fade_to_black_graphic;

class end_scene_controller : public engine::component {
 public:
  static constexpr int c_state_dialogue = 0;
  static constexpr int c_state_fading_out = 1;
  static constexpr float c_input_delay = 1.5f;
  static constexpr float c_music_fade_in = 1.0f;
  static constexpr float c_fade_out_time = 6.0f;

  dialogue_updater m_dialogue_updater;
  engine::ui::text* m_text = nullptr;
  engine::ui::text* m_continue = nullptr;
  engine::ui::image* m_delay = nullptr;
  // The closing caption, shown as the fade starts.
  engine::ui::text* m_end_text = nullptr;
  // Game time (s) the scene started; no input is taken for c_input_delay after it.
  float m_start_timer = 0.0f;
  // The good ending: at least level_outcome::c_good_levels_for_good_ending levels went well.
  bool m_is_good = false;
  int m_state = c_state_dialogue;
  fade_to_black_graphic* m_fade_to_black = nullptr;
  // Game time (s) the fade out began; c_fade_out_time later the main menu loads.
  float m_fade_start_time = 0.0f;

  void awake() override;
  void start() override;
  void update() override;

  // With a gamepad only its four face buttons; without one Space, Enter, Escape, a mouse
  // button or a touch. Each counts on the frame it goes down.
  static bool continue_requested();
};

}  // namespace pellimor
