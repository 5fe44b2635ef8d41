#pragma once
// The text-only dialogue scene between levels: the opening story at the start of a new game,
// afterwards the closing dialogue of the level just played (good, bad, or after level 2
// ultra-bad). Then progress moves on one step and the loading screen follows.
#include "platform/scene/component.hpp"
#include "story/dialogue_updater.hpp"

namespace engine::ui {
class image;
class text;
}  // namespace engine::ui

namespace pellimor {

class level_intro_outro_controller : public engine::component {
 public:
  static constexpr float c_input_delay = 1.5f;
  static constexpr float c_music_weight = 0.4f;

  dialogue_updater m_dialogue_updater;
  engine::ui::text* m_text = nullptr;
  engine::ui::text* m_continue = nullptr;
  engine::ui::image* m_delay = nullptr;
  float m_start_timer = 0.0f;
  bool m_ultra = false;

  void awake() override;
  void start() override;
  void update() override;
};

}  // namespace pellimor
