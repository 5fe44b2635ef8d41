/*
 * Loads the five levels' camera scripts in awake through load_json and hands them out by level
 * index. The line form has its own loader, load, which awake does not use; both yield the same
 * kind of move list and throw a data_error with the path when the script is not found.
 */
#include "story/cinematic_data.hpp"

#include "platform/io/resources.hpp"
#include "platform/scene/data_error.hpp"
#include "story/cam_data_json_array.hpp"
#include "story/cinematic_line_form.hpp"

namespace pellimor {

void cinematic_data::awake() {
  generic_singleton::awake();
  m_lvl_1 = load_json("level_1_cinematic_data");
  m_lvl_2 = load_json("level_2_cinematic_data");
  m_lvl_3 = load_json("level_3_cinematic_data");
  m_lvl_4 = load_json("level_4_cinematic_data");
  m_lvl_5 = load_json("level_5_cinematic_data");
}

const std::vector<camera_move_data>& cinematic_data::moves_of_level(int level_index) const {
  // Static, so that the default case can return a reference that stays valid after the call.
  static const std::vector<camera_move_data> none;
  switch (level_index) {
    // Level indices start at 0 while the members count from 1, so index 2 gives m_lvl_3.
    case 0: return m_lvl_1;
    case 1: return m_lvl_2;
    case 2: return m_lvl_3;
    case 3: return m_lvl_4;
    case 4: return m_lvl_5;
    default: return none;
  }
}

std::vector<camera_move_data> cinematic_data::load_json(const std::string& filename) {
  const std::string path = "cinematic_data_json/" + filename;
  auto text = engine::resources::load_text(path);
  if (!text) throw engine::data_error(path + ": camera script not found");
  // Passes the full path rather than the bare file name, so that parse errors show where the
  // script was looked for.
  return cam_data_json_array::parse(*text, path).to_camera_move_data();
}

std::vector<camera_move_data> cinematic_data::load(const std::string& filename) {
  const std::string path = "cinematic_data/" + filename;
  auto text = engine::resources::load_text(path);
  if (!text) throw engine::data_error(path + ": camera script not found");
  return cinematic_line_form::cinematic_file_data_to_camera_move_data(*text, path);
}

}  // namespace pellimor
