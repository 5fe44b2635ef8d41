#pragma once
// The screen between a dialogue scene and the next level step: it always lasts 10 s, shows its
// caption from 2.5 s on and then loads the first scene of the current level-sequence entry.
#include "platform/scene/component.hpp"

namespace engine {
class camera;
namespace ui {
class raw_image;
class text;
}  // namespace ui
}  // namespace engine

namespace pellimor {

class loading_screen : public engine::component {
 public:
  static constexpr float c_caption_delay = 2.5f;
  static constexpr float c_duration = 10.0f;
  static constexpr float c_fade_in_time = 5.0f;

  // Game time (s) the screen started: the caption shows after c_caption_delay and the next
  // scene loads after c_duration.
  float m_start_time = 0.0f;
  engine::ui::text* m_loading = nullptr;

  void awake() override;
  void start() override;
  void update() override;

 private:
  engine::camera* m_cam_3d = nullptr;
  engine::camera* m_cam_2d = nullptr;
  engine::ui::raw_image* m_raw_image_3d = nullptr;
  engine::ui::raw_image* m_raw_image_2d = nullptr;
};

}  // namespace pellimor
