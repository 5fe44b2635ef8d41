#pragma once
// Text from outside shown in a message: control characters and broken UTF-8 written as escapes
// (a NUL no longer ends the line, a newline no longer starts a new one), and anything longer
// than a line can hold cut in the middle with the count of what was left out.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr std::size_t c_readable_value = 80;     // one quoted value in a message
inline constexpr std::size_t c_readable_message = 1000;  // a whole message

std::string readable(std::string_view text, std::size_t max_bytes = c_readable_value);

}  // namespace engine
