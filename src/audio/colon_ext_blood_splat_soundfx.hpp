#pragma once
// Wet splats in the dark: every 0.3 to 1.5 s each of its six idle voices plays a random splat,
// slowed down, at a random loudness scaled by m_volume_mult (set by the scene's controller) and
// the sound option.
#include <vector>

#include "platform/scene/component.hpp"

namespace engine {
class audio_clip;
class audio_source;
}  // namespace engine

namespace pellimor {

class colon_ext_blood_splat_soundfx : public engine::component {
 public:
  static constexpr int c_audio_source_num = 6;
  static constexpr float c_min_interval = 0.3f;
  static constexpr float c_max_interval = 1.5f;
  static constexpr float c_min_pitch = 0.3f;
  static constexpr float c_max_pitch = 0.6f;
  static constexpr float c_min_volume = 0.0125f;
  static constexpr float c_max_volume = 0.15f;

  std::vector<engine::audio_clip*> m_splats;  // set in the scene
  std::vector<engine::audio_source*> m_audio_src;
  float m_timer = 0.0f;
  float m_volume_mult = 0.0f;

  void awake() override;
  void on_enable() override;
  void update() override;
  void on_disable() override;

  void Reset_Timer();
};

}  // namespace pellimor
