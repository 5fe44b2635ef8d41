#pragma once
// A decal stuck on the colon wall around a thing that gets blown up. It waits inactive until
// its thing explodes (thing::enable_splats activates it), shows after m_distance_weight x 0.5 s
// (dimmer the farther it flew), holds 3 to 9 s, then fades towards (0, 0, 0, 1) in twenty
// one-second steps and deactivates. While active it rides the pulsating wall.
//
// Its creator sets m_distance_weight (hit distance / 6.5) right after creating it. The material
// must have "_Color" and be additive, so that (0, 0, 0, 1) shows nothing.
#include "platform/core/math.hpp"
#include "platform/scene/component.hpp"

namespace engine {
class material;
class transform;
}  // namespace engine

namespace pellimor {

class splat : public engine::component {
 public:
  static constexpr int c_state_waiting = 0;
  static constexpr int c_state_fading = 1;
  static constexpr float c_fade_step = 0.05f;

  engine::vec3 m_start_position{0.0f};
  engine::transform* m_tr = nullptr;
  engine::color m_start_col{0, 0, 0, 1};
  engine::material* m_material_copy = nullptr;  // the renderer's private instance
  float m_distance_weight = 0.0f;
  float m_timer = 0.0f;
  float m_t = 1.0f;
  int m_state = c_state_waiting;

  void awake() override;
  void start() override;
  void fixed_update() override;
  void on_destroy() override;

 private:
  void set_colour(const engine::color& c);
};

}  // namespace pellimor
