#pragma once
#include "platform/scene/component.hpp"

namespace pellimor {

class audio_controller;

// Starts a sound when something enters the volume, once: the volume then hides itself.
class audio_controller_sound_trigger : public engine::component {
 public:
  audio_controller* m_audio_controller = nullptr;  // set in the scene

  void awake() override;
  void on_trigger_enter(engine::collider& other) override;
};

}  // namespace pellimor
