#pragma once
#include "platform/core/math.hpp"

namespace pellimor {

// One shot of a dialogue scene: the camera glides from pose a to pose b over `duration`
// seconds while the doctor and the patient play the clips at the two table indices.
struct camera_move_data {
  int dialogue_index = 0;  // the line during which the move starts
  engine::vec3 position_a{0.0f};
  engine::quat rotation_a{1, 0, 0, 0};
  float fov_a = 60.0f;  // vertical, degrees
  engine::vec3 position_b{0.0f};
  engine::quat rotation_b{1, 0, 0, 0};
  float fov_b = 60.0f;
  float duration = 1.0f;
  int doctor_anim = 0;   // index into help_lib::s_doctor_clips
  int patient_anim = 0;  // index into the level's patient clip table
};

}  // namespace pellimor
