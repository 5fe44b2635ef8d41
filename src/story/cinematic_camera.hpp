#pragma once
#include "platform/core/math.hpp"
#include "platform/scene/component.hpp"
#include "story/camera_move_data.hpp"

namespace engine {
class camera;
}

namespace pellimor {

// Plays one camera move at a time on the camera of its object: position, orientation and
// field of view go linearly from the move's start pose to its end pose, then rest there.
// Its owner calls on_update every frame.
class cinematic_camera : public engine::component {
 public:
  // The move's start pose (a) and end pose (b), world space; field of view in degrees.
  engine::vec3 m_position_a{0.0f};
  engine::quat m_rotation_a{1, 0, 0, 0};
  float m_fov_a = 60.0f;
  engine::vec3 m_position_b{0.0f};
  engine::quat m_rotation_b{1, 0, 0, 0};
  float m_fov_b = 60.0f;
  // Game time (s) the move started, and its length in seconds.
  float m_start_time = 0.0f;
  float m_duration = 1.0f;
  engine::camera* m_cam = nullptr;
  engine::transform* m_cam_transform = nullptr;

  void awake() override;

  // Takes the move's poses and length; the camera stays where it is until the move starts.
  void set_next_camera_move(const camera_move_data& a);
  // Starts the move now from its start pose.
  void start_camera_move();
  // Restarts the current move from its start pose on the next update.
  void reset_start_time();
  void on_update();

  // The orientation a fraction t of the way: component-wise blend, then normalised. A move of
  // no length (or less) is a cut to its end pose.
  static engine::quat blend_rotation(const engine::quat& a, const engine::quat& b, float t);
  float progress() const;
};

}  // namespace pellimor
