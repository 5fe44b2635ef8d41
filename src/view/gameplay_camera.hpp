#pragma once
#include "frame/generic_singleton.hpp"
#include "platform/core/math.hpp"

namespace engine {
class camera;
class rigid_body;
class transform;
}  // namespace engine

class StickController;
class Btn_Fire;
class Input_SlideOnImage;

namespace pellimor {

// The endoscope: turns the frame's player_command into a smoothed movement that drives its rigid
// body every physics step, and into yaw and pitch that set its rotation every frame. Its touch
// controls (set in the scene) and b_useMobile tell the command's builder where to read. The level
// controller calls on_update and on_fixed_update only while the level is being played.
class gameplay_camera : public generic_singleton<gameplay_camera> {
 public:
  static constexpr float c_smoothing_rate = 2.0f;     // change of m_movement per second
  static constexpr float c_speed = 0.75f;             // world units per second per axis
  static constexpr float c_pad_look_rate = 35.0f;     // degrees per second at full stick
  // Degrees per pixel of mouse motion at the default sensitivity: about one pixel of view per
  // pixel of mouse on a 720-line window, as desktop first-person games feel.
  static constexpr float c_mouse_look_scale = 0.1f;
  static constexpr float c_jitter_range = 0.6f;       // degrees at weight 1
  static constexpr float c_pitch_limit = 80.0f;

  bool b_useMobile = true;
  StickController* c_joystickCom = nullptr;
  // This frame's command movement, -1..1 per local axis; m_movement eases towards it.
  engine::vec3 m_movementInput{0.0f};
  Btn_Fire* c_downBtn = nullptr;
  Btn_Fire* c_upBtn = nullptr;
  Input_SlideOnImage* c_inputSlideImage = nullptr;
  engine::transform* m_ctransform = nullptr;
  engine::vec3 m_movement{0.0f};
  // Yaw and pitch in degrees, summed from the look input, from m_start_rotation.
  engine::vec2 m_rotation{0.0f};
  // The rotation it started with, or was last placed at; yaw and pitch turn from it.
  engine::quat m_start_rotation{1, 0, 0, 0};
  engine::rigid_body* m_rigidbody = nullptr;
  engine::camera* m_camera = nullptr;
  // The shake, 0..1 of c_jitter_range, that the cutter's spinning blade sets.
  float m_jitter_weight = 0.0f;

  void awake() override;
  void start() override;

  // The aiming ray of the instruments.
  struct ray {
    engine::vec3 origin{0.0f};
    engine::vec3 direction{0.0f};
  };

  void on_update();
  void on_fixed_update();
  // From the physics position along the view direction (unit length, or zero when degenerate).
  ray get_ray_from_cam_centre() const;
  // Puts the endoscope at a gameplay scene's entry and makes that pose the reference of the look
  // angles, as if it had started there.
  void place_at(const engine::vec3& position, const engine::quat& rotation);

  // Pitch wraps once each way past ±360 and is then clamped.
  static float clamp_angle(float angle, float min, float max);

 private:
  void compute_rotation(engine::vec2 axis_input);
};

}  // namespace pellimor
