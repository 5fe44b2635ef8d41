#pragma once
#include <cstdint>

namespace pellimor {

// The languages of the language tables, in table order. (The simplified spelling is the
// game's own and is kept, since it is also the name written into screenshot names.)
enum class language_type : std::int32_t {
  english = 0,
  chinese_simplifed = 1,
  chinese_traditional = 2,
  russian = 3,
  spanish = 4,
  brazilian = 5,
  german = 6,
  french = 7,
  japanese = 8,
  polish = 9,
  korean = 10,
  turkish = 11,
};

inline constexpr int c_language_count = 12;

// "english", "chinese_simplifed", ...; empty for a value outside the enumeration.
const char* language_type_name(language_type l);

}  // namespace pellimor
