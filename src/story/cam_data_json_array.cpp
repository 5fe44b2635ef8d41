/*
 * Turns the JSON text of a camera script into camera moves in two steps: parse checks the outer
 * object and has camera_move_json read each element, then to_camera_move_data converts the result
 * in the same order.
 */
#include "story/cam_data_json_array.hpp"

#include <nlohmann/json.hpp>

#include "platform/io/json_text.hpp"
#include "platform/scene/data_error.hpp"

namespace pellimor {

cam_data_json_array cam_data_json_array::parse(std::string_view text, const std::string& asset) {
  const auto doc = engine::io::parse_json(text, asset);
  if (!doc.is_object()) throw engine::data_error(asset + ": a camera script must be a JSON object");
  auto it = doc.find("array");
  if (it == doc.end() || !it->is_array()) throw engine::data_error(asset + ": a camera script needs an \"array\" of moves");
  cam_data_json_array out;
  // The index counts from 0, so a bad third element is reported as move 2.
  for (std::size_t i = 0; i < it->size(); ++i)
    out.array.push_back(camera_move_json::from_json((*it)[i], asset + ": move " + std::to_string(i)));
  return out;
}

std::vector<camera_move_data> cam_data_json_array::to_camera_move_data() const {
  std::vector<camera_move_data> out;
  out.reserve(array.size());
  for (const auto& m : array) out.push_back(m.to_camera_move_data());
  return out;
}

}  // namespace pellimor
