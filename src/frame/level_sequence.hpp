#pragma once
// The order of the game's scenes, from the opening story to the final scene, and the entry the
// saved progress stands at.
#include <string>
#include <vector>

namespace pellimor::help_lib {

// 26 entries. "level_base_scene" entries: scene, gameplay scene, level index; others: scene,
// level index; the final entry: the scene alone.
extern const std::vector<std::vector<std::string>> s_level_sequence;
// The entry at the saved sequence position (entry 0 when no progress record is loaded or its
// position is outside the table).
const std::vector<std::string>& get_level_sequence();

}  // namespace pellimor::help_lib
