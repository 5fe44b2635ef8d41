#pragma once
// The opening flight: the camera drifts towards the outside of a colon over 47.1 s while the
// splats grow louder; any button ends it early. Then the camera lifts away into the dark, and
// 5 s later the main menu loads.
#include "platform/scene/component.hpp"

namespace engine {
class audio_source;
class transform;
}  // namespace engine

namespace pellimor {

class colon_ext_blood_splat_soundfx;

class colon_ext_controller : public engine::component {
 public:
  static constexpr int c_state_approaching = 0;
  static constexpr int c_state_ending = 1;
  static constexpr float c_cam_start_position_z = -3.5f;
  static constexpr float c_cam_end_position_z = -1.0f;
  static constexpr float c_cam_move_time_seconds = 47.1f;
  static constexpr float c_end_time_seconds = 5.0f;
  static constexpr float c_cam_lift = 10.0f;

  engine::audio_source* m_music = nullptr;
  engine::transform* m_camera_transform = nullptr;
  float m_start_time = 0.0f;
  int m_cam_move_state = c_state_approaching;
  colon_ext_blood_splat_soundfx* m_soundfx = nullptr;

  void awake() override;
  void start() override;
  void update() override;

  // A mouse button, Enter, Space or Escape, or a gamepad face button, pressed this frame on a
  // device that is present; on a touch screen a tap, as the phone's pointer.
  static bool skip_requested();
};

}  // namespace pellimor
