#pragma once
// A light that flares and dies: from its intensity when it comes on down to nothing over
// m_time seconds (fast at first, as a flash does), then it switches itself off. The shotgun
// shell's blast lights the chamber with one.
#include "platform/scene/component.hpp"

namespace engine {
class light;
}

namespace pellimor {

class fading_light : public engine::component {
 public:
  float m_time = 1.0f;

  void on_enable() override;
  void update() override;

 private:
  engine::light* m_light = nullptr;
  float m_start_intensity = 0.0f;
  float m_started = 0.0f;
};

}  // namespace pellimor
