#pragma once
#include <array>
#include <string>
#include <vector>

#include "frame/level_sequence.hpp"

namespace pellimor {

// How a level went, from its progress entry [cleared, total]: good above 71 % cleared, bad
// otherwise, ultra-bad when a step ended with the shell going off (the cleared count then sits
// below zero).
class level_outcome {
 public:
  static constexpr int c_bad = 0;
  static constexpr int c_good = 1;
  static constexpr int c_ultra_bad = 2;
  static constexpr float c_good_percentage = 71.0f;
  // The final scene's good ending needs this many good levels.
  static constexpr int c_good_levels_for_good_ending = 3;

  // Raises a total below 2 to 1 in the entry (so a level without ailments counts 0 of 1),
  // then judges it.
  static int compute(std::array<int, 2>& prog);
  static float percentage(const std::array<int, 2>& prog);
  // The number of good levels among the five entries (each total raised as above).
  static int count_good_levels(std::array<std::array<int, 2>, 5>& prog);
  // The level index of a level-sequence entry; an entry of no level counts as the first.
  static int level_index_of(const sequence_entry& entry);
  // The language asset a level's closing dialogue comes from, for the log.
  static std::string outro_asset(int level_index, int outcome);
};

}  // namespace pellimor
