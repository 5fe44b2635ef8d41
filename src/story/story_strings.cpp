/*
 * Reads language tables in the language currently set, either whole or one checked position at a
 * time.
 */
#include "story/story_strings.hpp"

#include "frame/help_lib.hpp"
#include "settings/help_lib_settings.hpp"
#include "settings/language_table.hpp"

namespace pellimor {

// Returned by value, so callers may move the lines on without touching the table.
std::vector<std::string> story_strings::lines(const language_table& table) {
  return table[help_lib::get_current_language()];
}

std::string story_strings::at(const language_table& table, int position) {
  const auto& l = table[help_lib::get_current_language()];
  if (position < 0 || position >= static_cast<int>(l.size())) return {};
  return l[static_cast<std::size_t>(position)];
}

}  // namespace pellimor
