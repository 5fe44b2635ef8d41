#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "story/camera_move_json.hpp"

namespace pellimor {

// The JSON form of a whole camera script: {"array": [move, move, ...]}, moves in playing order.
class cam_data_json_array {
 public:
  std::vector<camera_move_json> array;

  // A text that is not such an object is a data error naming the asset.
  static cam_data_json_array parse(std::string_view text, const std::string& asset);
  std::vector<camera_move_data> to_camera_move_data() const;
};

}  // namespace pellimor
