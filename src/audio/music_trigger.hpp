#pragma once
#include "platform/scene/component.hpp"

namespace pellimor {

class audio_controller;

// Cross-fades the scene's music to a track when something enters the volume, once.
class music_trigger : public engine::component {
 public:
  audio_controller* m_audio_controller = nullptr;  // set in the scene
  float m_fade_time = 0.0f;                         // seconds, set in the scene

  void awake() override;
  void on_trigger_enter(engine::collider& other) override;
};

}  // namespace pellimor
