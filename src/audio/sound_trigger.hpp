#pragma once
#include <cstdint>

#include "platform/scene/component.hpp"

namespace engine {
class audio_source;
}

namespace pellimor {

// Plays the audio source on its object, at the sound option's loudness, the first time
// something enters the volume.
class sound_trigger : public engine::component {
 public:
  static constexpr std::int32_t c_not_fired = -1;
  static constexpr std::int32_t c_fired = 0;

  engine::audio_source* m_as = nullptr;
  std::int32_t m_state = c_not_fired;
  float m_start_time = 0.0f;

  void awake() override;
  void on_trigger_enter(engine::collider& other) override;
};

}  // namespace pellimor
