/*
 * Reads one camera move from a JSON object and converts it to camera_move_data. The read helpers
 * fetch through member and throw a data_error carrying the caller's location, so from_json returns
 * a complete move or nothing at all. Its length checks are what allow to_camera_move_data to index
 * the arrays directly.
 */
#include "story/camera_move_json.hpp"

#include <nlohmann/json.hpp>

#include "platform/scene/data_error.hpp"

namespace pellimor {
namespace {

// The result refers into j, so it must not outlive the document.
const nlohmann::json& member(const nlohmann::json& j, const char* name, const std::string& where) {
  auto it = j.find(name);
  if (it == j.end()) throw engine::data_error(where + ": the camera move has no \"" + name + "\"");
  return *it;
}

int read_int(const nlohmann::json& j, const char* name, const std::string& where) {
  const auto& v = member(j, name, where);
  // A number written with a fraction part, such as 2.0, is stored as a float and is rejected here
  // even though it is whole.
  if (!v.is_number_integer()) throw engine::data_error(where + ": \"" + name + "\" must be an integer");
  return v.get<int>();
}

float read_float(const nlohmann::json& j, const char* name, const std::string& where) {
  const auto& v = member(j, name, where);
  if (!v.is_number()) throw engine::data_error(where + ": \"" + name + "\" must be a number");
  return v.get<float>();
}

// Extra numbers are kept, but each entry is still type-checked: a string in fifth place of a
// rotation fails although four numbers would do.
std::vector<float> read_numbers(const nlohmann::json& j, const char* name, std::size_t at_least,
                                const std::string& where) {
  const auto& v = member(j, name, where);
  if (!v.is_array()) throw engine::data_error(where + ": \"" + name + "\" must be an array of numbers");
  std::vector<float> out;
  for (const auto& n : v) {
    if (!n.is_number()) throw engine::data_error(where + ": \"" + name + "\" must hold numbers only");
    out.push_back(n.get<float>());
  }
  if (out.size() < at_least)
    throw engine::data_error(where + ": \"" + name + "\" needs " + std::to_string(at_least) + " numbers, has " +
                             std::to_string(out.size()));
  return out;
}

}  // namespace

camera_move_json camera_move_json::from_json(const nlohmann::json& j, const std::string& where) {
  if (!j.is_object()) throw engine::data_error(where + ": a camera move must be an object");
  camera_move_json m;
  m.dialogue_index = read_int(j, "dialogue_index", where);
  m.position_a = read_numbers(j, "position_a", 3, where);
  m.rotation_a = read_numbers(j, "rotation_a", 4, where);
  m.fov_a = read_float(j, "fov_a", where);
  m.position_b = read_numbers(j, "position_b", 3, where);
  m.rotation_b = read_numbers(j, "rotation_b", 4, where);
  m.fov_b = read_float(j, "fov_b", where);
  m.duration = read_float(j, "duration", where);
  m.doctor_anim = read_int(j, "doctor_anim", where);
  m.patient_anim = read_int(j, "patient_anim", where);
  return m;
}

// Needs at least 3 numbers in each position and 4 in each rotation. from_json ensures that; a
// default-constructed object has empty arrays and must be filled first.
camera_move_data camera_move_json::to_camera_move_data() const {
  camera_move_data d;
  d.dialogue_index = dialogue_index;
  d.position_a = {position_a[0], position_a[1], position_a[2]};
  // glm keeps w first in its constructor.
  d.rotation_a = engine::quat(rotation_a[3], rotation_a[0], rotation_a[1], rotation_a[2]);
  d.fov_a = fov_a;
  d.position_b = {position_b[0], position_b[1], position_b[2]};
  // The file's 0, 0, 0, 1 becomes quat(1, 0, 0, 0), the identity.
  d.rotation_b = engine::quat(rotation_b[3], rotation_b[0], rotation_b[1], rotation_b[2]);
  d.fov_b = fov_b;
  d.duration = duration;
  d.doctor_anim = doctor_anim;
  d.patient_anim = patient_anim;
  return d;
}

}  // namespace pellimor
