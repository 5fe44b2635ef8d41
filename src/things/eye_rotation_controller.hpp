#pragma once
// An eye in the wall that turns towards the endoscope once it comes within 15 units: every 0.5 to
// 3 s it picks a new aim part of the way towards the camera, with a wobble that grows as the
// camera comes closer, and eases towards that aim every physics step.
#include "platform/core/math.hpp"
#include "platform/scene/component.hpp"

namespace engine {
class rigid_body;
}

namespace pellimor {

class eye_rotation_controller : public engine::component {
 public:
  static constexpr float c_sight = 15.0f;  // units
  static constexpr float c_min_interval = 0.5f;
  static constexpr float c_max_interval = 3.0f;
  static constexpr float c_min_share = 0.1f;  // of the way towards the aim, per re-aim
  static constexpr float c_max_share = 0.6f;
  static constexpr float c_ease_rate = 9.0f;  // per second

  engine::rigid_body* m_rb = nullptr;
  float m_timer = 0.0f;
  engine::quat m_target_rot{0.0f, 0.0f, 0.0f, 0.0f};  // all zero: no aim yet

  void start() override;
  void fixed_update() override;

 private:
  void re_aim();
};

}  // namespace pellimor
