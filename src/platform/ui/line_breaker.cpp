/*
 * Breaks text greedily in one pass, tracking the pen position and the latest place where a break
 * is allowed. On overflow the line ends at that place and scanning goes back to it, so the code
 * points after it are measured again on the new line.
 */
#include "platform/ui/line_breaker.hpp"

#include <algorithm>
#include <string_view>

namespace engine::ui {
namespace {

constexpr char32_t nbsp = 0x00A0;

bool in(std::u32string_view set, char32_t c) { return set.find(c) != std::u32string_view::npos; }

// Punctuation that must not start a line, and punctuation that must not end one.
bool closing(char32_t c) { return in(U"、。，．：；？！）］｝」』】〕〉》”’…—～·ー,.;:!?)]}%", c); }
bool opening(char32_t c) { return in(U"（［｛「『【〔〈《“‘([{", c); }
bool space(char32_t c) { return c == U' ' || c == U'\t'; }

}  // namespace

bool line_breaker::is_cjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool line_breaker::can_break_before(const std::u32string& s, std::size_t i) {
  if (i == 0 || i >= s.size()) return false;
  char32_t prev = s[i - 1], cur = s[i];
  // Tested before the space rules, so a no-break space also forbids a break beside an ordinary
  // space.
  if (prev == nbsp || cur == nbsp) return false;
  if (space(cur)) return false;  // spaces hang at the end of the line they follow
  // After a space or a zero-width space (U+200B) the punctuation rules below do not apply.
  if (space(prev) || prev == 0x200B) return true;
  if (is_cjk(prev) || is_cjk(cur)) return !closing(cur) && !opening(prev);
  return false;
}

std::vector<text_line> line_breaker::break_lines(const std::u32string& s, const std::function<int(char32_t)>& advance,
                                                 int max_width) {
  std::vector<text_line> lines;
  auto finish = [&](std::size_t first, std::size_t last) {
    text_line l{first, last, 0};
    std::size_t visible = last;
    while (visible > first && space(s[visible - 1])) --visible;
    for (std::size_t k = first; k < visible; ++k) l.width += advance(s[k]);
    lines.push_back(l);
  };
  std::size_t start = 0, i = 0, last_break = 0;
  int pen = 0;
  while (i < s.size()) {
    char32_t c = s[i];
    if (c == U'\n') {
      finish(start, i);
      start = ++i;
      pen = 0;
      last_break = start;
      continue;
    }
    if (i > start && can_break_before(s, i)) last_break = i;
    int adv = advance(c);
    // Spaces may overflow, since trailing ones are left out of the width. Requiring i > start puts
    // at least one code point on each wrapped line, so the loop advances even when a glyph is
    // wider than max_width.
    if (max_width > 0 && i > start && !space(c) && pen + adv > max_width) {
      // With "ab cd", 10 per code point and max_width 40, the d overflows at pen 40; the line
      // becomes [0, 3) with width 20, and c starts the next.
      std::size_t b = last_break > start ? last_break : i;
      finish(start, b);
      start = i = b;
      pen = 0;
      last_break = start;
      continue;
    }
    pen += adv;
    ++i;
  }
  // Runs even with nothing left, so an empty string gives one empty line and a final newline adds
  // one.
  finish(start, s.size());
  return lines;
}

}  // namespace engine::ui
