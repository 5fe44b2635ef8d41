#pragma once
#include <cstdint>

#include "platform/scene/component.hpp"

namespace engine {
class audio_source;
}

namespace pellimor {

// Plays the audio source on its object with a fade in and out, at the scene's loudness scaled
// by the music option (clips longer than a minute, which loop) or the sound option.
class audio_controller : public engine::component {
 public:
  static constexpr std::int32_t c_steady = 0;
  static constexpr std::int32_t c_fading_in = 1;
  static constexpr std::int32_t c_fading_out = 2;
  static constexpr float c_music_min_length = 60.0f;  // seconds
  static constexpr float c_min_fade_in_time = 0.01f;
  static constexpr float c_min_fade_out_time = 0.05f;

  engine::audio_source* m_audio = nullptr;
  std::int32_t m_fade_state = c_steady;
  float m_start_time = 0.0f;
  float m_fade_target_time = 0.0f;
  float m_starting_volume = 1.0f;
  bool m_is_playing = false;
  bool m_is_music = false;

  void awake() override;
  void update() override;

  // Ignored while fading in or playing (a fade-out still counts as playing).
  void play(float fade_time);
  // Fades out and then stops; only while playing and not already fading out.
  void stop(float fade_time);
  float get_volume() const;
  void refresh_volume();
};

}  // namespace pellimor
