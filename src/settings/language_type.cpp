/*
 * Gives the name of a language from a table that must stay in the order of the enumeration's
 * values.
 */
#include "settings/language_type.hpp"

namespace pellimor {

const char* language_type_name(language_type l) {
  static constexpr const char* names[c_language_count] = {
      "english", "chinese_simplifed", "chinese_traditional", "russian", "spanish", "brazilian",
      "german",  "french",            "japanese",            "polish",  "korean",  "turkish"};
  // As a signed index, -1 is rejected as well as 12 before the array is read; 5 gives "brazilian".
  auto i = static_cast<int>(l);
  return i >= 0 && i < c_language_count ? names[i] : "";
}

}  // namespace pellimor
