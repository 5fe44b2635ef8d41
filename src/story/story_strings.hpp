#pragma once
#include <string>
#include <vector>

namespace pellimor {

class language_table;

// The shown language's strings of the scene's language tables.
class story_strings {
 public:
  // All lines of a table in the shown language (empty when the table lacks it).
  static std::vector<std::string> lines(const language_table& table);
  // One position; empty when the table has no such position.
  static std::string at(const language_table& table, int position);
};

}  // namespace pellimor
