#pragma once
#include <string>
#include <vector>

#include "frame/generic_singleton.hpp"
#include "story/camera_move_data.hpp"

namespace pellimor {

// The camera scripts of the five level intros, loaded when the scene's instance is created.
class cinematic_data : public generic_singleton<cinematic_data> {
 public:
  std::vector<camera_move_data> m_lvl_1;
  std::vector<camera_move_data> m_lvl_2;
  std::vector<camera_move_data> m_lvl_3;
  std::vector<camera_move_data> m_lvl_4;
  std::vector<camera_move_data> m_lvl_5;

  void awake() override;

  // The moves of a level index 0..4; empty for any other.
  const std::vector<camera_move_data>& moves_of_level(int level_index) const;

  // "cinematic_data_json/<filename>", the form the game loads. A missing or malformed script is
  // a data error.
  static std::vector<camera_move_data> load_json(const std::string& filename);
  // "cinematic_data/<filename>", the line form of the same scripts.
  static std::vector<camera_move_data> load(const std::string& filename);
};

}  // namespace pellimor
