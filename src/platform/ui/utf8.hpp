#pragma once
// UTF-8 to code points and back. Malformed bytes decode to U+FFFD, so no text can derail layout.
#include <string>
#include <string_view>

namespace engine::ui::utf8 {

std::u32string decode(std::string_view s);
std::string encode(std::u32string_view s);
void append(std::string& out, char32_t cp);

}  // namespace engine::ui::utf8
