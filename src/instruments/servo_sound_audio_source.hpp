#pragma once
#include "frame/generic_singleton.hpp"

namespace engine {
class audio_source;
}

namespace pellimor {

// The servo motor heard while an instrument slides in or out; one per level scene, shared by
// all five instruments.
class servo_sound_audio_source : public generic_singleton<servo_sound_audio_source> {
 public:
  static constexpr float c_default_volume = 0.65f;

  engine::audio_source* m_audio = nullptr;

  void awake() override;
  void start() override;

  // Plays at the sound option times _volume unless it already plays (then nothing changes,
  // not even the volume).
  void play_if_not_already_playing(float _volume);
  void stop_playing_if_already_playing();
};

}  // namespace pellimor
