#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "story/camera_move_data.hpp"

namespace pellimor {

// A camera move as the JSON form of a camera script writes it: vectors and quaternions are
// arrays of numbers (x, y, z and x, y, z, w); numbers past those are ignored.
class camera_move_json {
 public:
  int dialogue_index = 0;
  std::vector<float> position_a;
  std::vector<float> rotation_a;
  float fov_a = 0.0f;
  std::vector<float> position_b;
  std::vector<float> rotation_b;
  float fov_b = 0.0f;
  float duration = 0.0f;
  int doctor_anim = 0;
  int patient_anim = 0;

  // Reads one array element; a missing member, a wrong type or too few numbers is a data
  // error naming `where`.
  static camera_move_json from_json(const nlohmann::json& j, const std::string& where);
  camera_move_data to_camera_move_data() const;
};

}  // namespace pellimor
