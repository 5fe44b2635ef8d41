#pragma once
// The order of the game's scenes, from the opening story to the final scene, read from
// assets/level_sequence.json, and the entry the saved progress stands at.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace pellimor {

// The patients, each a level of dialogues and three gameplay steps.
inline constexpr int c_level_count = 5;

struct sequence_entry {
  std::string scene;           // the scene loaded at this place
  std::string gameplay_scene;  // the step a gameplay entry's base scene adds; empty in the others
  int level = -1;              // the level (0..4) whose tally it belongs to; -1 for none
  bool operator==(const sequence_entry&) const = default;
};

namespace help_lib {

// The whole sequence, read once; a file that is missing or malformed is a data error naming it.
const std::vector<sequence_entry>& level_sequence();
// The entry at the saved sequence position (entry 0 when no progress record is loaded or its
// position is outside the sequence).
const sequence_entry& get_level_sequence();
// Reads {"sequence": [{"scene": ..., "gameplay_scene": ..., "level": 1..5}, ...]}; "level" in
// the file counts from 1, as the scenes' names do. A fault is a data error naming the file.
std::vector<sequence_entry> parse_level_sequence(const nlohmann::json& doc, const std::string& file);

}  // namespace help_lib
}  // namespace pellimor
