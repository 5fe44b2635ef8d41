#pragma once
// Where a text's lines break: at the break opportunities of the Unicode line-breaking
// algorithm (UAX #14, through libunibreak, with its Chinese tailoring when the text holds
// Chinese): after spaces, between Chinese characters, never before closing or after opening
// punctuation, never at a no-break space (U+00A0). A word wider than the line is cut where it
// overflows. A paragraph whose last line would be left nearly empty (a lone "住。") is
// balanced: its lines are narrowed evenly while it keeps the same number of lines.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::ui {

struct text_line {
  std::size_t first = 0;  // code point range [first, last)
  std::size_t last = 0;
  std::int64_t width = 0;  // without trailing spaces; a line of millions of glyphs stays exact
};

class line_breaker {
 public:
  // Lines of s where each code point is as wide as advance(cp); max_width <= 0 wraps only at
  // newlines. The newline characters themselves belong to no line.
  static std::vector<text_line> break_lines(const std::u32string& s, const std::function<int(char32_t)>& advance,
                                            int max_width);
  // The same with the break opportunities already known (break_opportunities(s)).
  static std::vector<text_line> break_lines(const std::u32string& s, const std::vector<bool>& can_break,
                                            const std::function<int(char32_t)>& advance, int max_width);
  // Whether a line may end just before s[i] (i > 0).
  static bool can_break_before(const std::u32string& s, std::size_t i);
  // For every i, whether a line may end just before s[i] (false at 0).
  static std::vector<bool> break_opportunities(const std::u32string& s);
  static bool is_cjk(char32_t cp);
};

}  // namespace engine::ui
