#pragma once
#include "frame/generic_singleton.hpp"
#include "platform/core/math.hpp"

namespace engine {
class camera;
class rigid_body;
class transform;
}  // namespace engine

namespace pellimor {

class stick_controller;
class up_down_button;
class input_slide_on_image;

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
  // Gliding along the wall. The wall is looked for this far past the body's own surface, ahead
  // of where it is going.
  static constexpr float c_wall_skin = 0.06f;
  // With forward held, the share of the push the wall takes that goes the free way instead,
  // and how much of that aims back towards the middle of the lumen (per unit off it).
  static constexpr float c_free_way_share = 1.0f;
  static constexpr float c_centre_pull = 0.45f;
  // Pushed into the wall this long, the view too turns towards the free way, at up to this rate
  // (degrees per second), until it looks within c_steer_done of it; any look input stops it.
  static constexpr float c_steer_delay = 0.25f;
  static constexpr float c_steer_rate = 50.0f;
  static constexpr float c_steer_done = 12.0f;

  bool b_useMobile = true;
  stick_controller* c_joystickCom = nullptr;
  // This frame's command movement, -1..1 per local axis; m_movement eases towards it.
  engine::vec3 m_movementInput{0.0f};
  up_down_button* c_downBtn = nullptr;
  up_down_button* c_upBtn = nullptr;
  input_slide_on_image* c_inputSlideImage = nullptr;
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
  // Gliding: how long forward has been pushing into the wall, which way along the lumen the push
  // goes (+1 the path's own way, -1 back, 0 undecided; kept while the push lasts so that a bend
  // past a right angle does not turn it round), the free way it was last sent, whether the view
  // is turning towards it, and the lumen segment it was found on.
  float m_pushed_time = 0.0f;
  int m_glide_sign = 0;
  engine::vec3 m_free_way{0.0f, 0.0f, 1.0f};
  bool m_steering = false;
  int m_lumen_segment = -1;
  // The body's radius, from its sphere collider (0: no collider, no gliding).
  float m_body_radius = 0.0f;
  // The shake under way: its strength, how long it lasts and how much of it is left, and the
  // turn it laid over the view last frame (taken off again before the next).
  float m_shake_degrees = 0.0f;
  float m_shake_time = 0.0f;
  float m_shake_left = 0.0f;
  engine::quat m_shake_applied{1, 0, 0, 0};
  // The hold under way: what it looks at, for how much longer, and how near it goes.
  const engine::transform* m_hold_target = nullptr;
  float m_hold_left = 0.0f;
  float m_hold_distance = 0.0f;
  static constexpr float c_hold_turn_rate = 90.0f;  // degrees per second
  static constexpr float c_hold_approach = 1.0f;    // of full speed

  void awake() override;
  void start() override;
  // Lays the shake over the view as it was set this frame (in play or while the game waits).
  void late_update() override;

  // Shakes the view by up to `degrees`, dying away over `seconds` (a blast nearby); a stronger
  // shake takes over from a weaker one.
  void shake(float degrees, float seconds);
  // A moment the player is shown rather than plays (the monster's death): for `seconds` the
  // view turns to keep `target` in the middle and the endoscope drifts up to within `distance`
  // of it; the player's movement and look wait. A later hold replaces it; null ends it.
  void hold_on(const engine::transform* target, float seconds, float distance);
  bool holding() const { return m_hold_left > 0.0f && m_hold_target; }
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
  // The yaw and pitch (degrees, from a start rotation) that look along a direction.
  static engine::vec2 angles_towards(const engine::quat& start_rotation, const engine::vec3& direction);

 private:
  void compute_rotation(engine::vec2 axis_input);
  // The velocity the body is given: `desired`, slid along the wall it would run into, and with
  // forward held sent the free way along the lumen.
  engine::vec3 glide(const engine::vec3& desired);
  void steer(const engine::vec2& look_input);
  // The hold's movement and turn for this frame, in place of the player's.
  void follow_hold();
};

}  // namespace pellimor
