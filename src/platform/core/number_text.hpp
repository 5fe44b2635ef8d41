#pragma once
// Numbers read from and written as text the same way in both editions, whatever the locale: the
// whole text must be the number (no sign "+", no spaces, no hexadecimal), as std::from_chars
// reads it; written numbers are the shortest text that reads back as the same value.
#include <string>
#include <string_view>

namespace engine {

bool parse_float(std::string_view text, float& out);
bool parse_double(std::string_view text, double& out);
std::string shortest_text(float v);

}  // namespace engine
