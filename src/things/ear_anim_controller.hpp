#pragma once
// Starts an ear's idle wiggle after a random part of the clip, at its own speed, so that the ears
// along a wall never move in step.
#include "platform/core/routine.hpp"
#include "platform/scene/component.hpp"

namespace engine {
class animation;
}

namespace pellimor {

class ear_anim_controller : public engine::component {
 public:
  static constexpr float c_min_speed = 0.45f;
  static constexpr float c_max_speed = 1.0f;

  engine::animation* m_anim = nullptr;

  void awake() override;
  void start() override;

  engine::routine play_start();
};

}  // namespace pellimor
