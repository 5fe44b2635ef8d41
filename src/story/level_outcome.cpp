/*
 * Judges levels by the percentage cleared and turns level and outcome into the index and asset
 * name the dialogue scenes use.
 */
#include "story/level_outcome.hpp"

namespace pellimor {

float level_outcome::percentage(const std::array<int, 2>& prog) {
  return static_cast<float>(prog[0]) * 100.0f / static_cast<float>(prog[1]);
}

int level_outcome::compute(std::array<int, 2>& prog) {
  // Keeps percentage from dividing by zero: [0, 0] becomes [0, 1], which is 0 % and bad.
  if (prog[1] < 2) prog[1] = 1;
  const float p = percentage(prog);
  // 5 of 7 is 71.4 % and good, exactly 71 % is still bad, and -1 of 4 is -25 % and ultra-bad.
  if (p > c_good_percentage) return c_good;
  if (p < 0.0f) return c_ultra_bad;
  return c_bad;
}

int level_outcome::count_good_levels(std::array<std::array<int, 2>, 5>& prog) {
  int good = 0;
  for (auto& p : prog)
    if (compute(p) == c_good) ++good;
  return good;
}

int level_outcome::level_index_of(const sequence_entry& entry) { return entry.level < 0 ? 0 : entry.level; }

std::string level_outcome::outro_asset(int level_index, int outcome) {
  const std::string level = "level_" + std::to_string(level_index + 1);
  if (outcome == c_good) return level + "_outro_good_language_data";
  if (outcome == c_ultra_bad && level_index == 1) return level + "_outro_ultra_bad_language_data";
  return level + "_outro_bad_language_data";
}

}  // namespace pellimor
