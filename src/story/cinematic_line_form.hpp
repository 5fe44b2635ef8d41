#pragma once
// The line form of a camera script: 11 lines per move (a free label, then dialogue_index,
// position_a, rotation_a, fov_a, position_b, rotation_b, fov_b, duration, doctor_anim,
// patient_anim), each content line "name: value". Numbers always use "." as decimal mark,
// whatever the device's locale.
#include <string>
#include <string_view>
#include <vector>

#include "story/camera_move_data.hpp"

namespace pellimor {

class cinematic_line_form {
 public:
  static constexpr int c_lines_per_move = 11;

  // 11 x n lines, optionally followed by one empty line after a final line feed, give n
  // moves. Any other line count, or a line that does not read, is a data error naming `asset`.
  static std::vector<camera_move_data> cinematic_file_data_to_camera_move_data(std::string_view _a,
                                                                              const std::string& asset = "camera script");

  // The value of a content line: between the first colon and the next colon (or the end),
  // white space trimmed. Each throws engine::data_error when the value does not read.
  static int line_to_int(std::string_view _line);
  static float line_to_float(std::string_view _line);
  static engine::vec3 line_to_vector3(std::string_view _line);
  // x, y, z, w.
  static engine::quat line_to_quaternion(std::string_view _line);
  // One number in the invariant culture ("60.5", "-1e-3", "+2").
  static float string_to_float(std::string_view s);
};

}  // namespace pellimor
