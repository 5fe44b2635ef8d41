#include "platform/ui/line_breaker.hpp"

#include <linebreak.h>

#include <algorithm>
#include <mutex>

namespace engine::ui {
namespace {

bool space(char32_t c) { return c == U' ' || c == U'\t'; }

// The last line counts as a widow when it holds less than this share of the line width.
constexpr int c_widow_share = 4;  // a quarter
// Only short paragraphs are balanced: in a long one a short last line does not stand out, and
// balancing costs a dozen wraps of it.
constexpr std::size_t c_balanced_lines = 16;

std::vector<text_line> wrap(const std::u32string& s, const std::vector<bool>& can_break,
                            const std::function<int(char32_t)>& advance, int max_width) {
  std::vector<text_line> lines;
  auto finish = [&](std::size_t first, std::size_t last) {
    text_line l{first, last, 0};
    std::size_t visible = last;
    while (visible > first && space(s[visible - 1])) --visible;
    for (std::size_t k = first; k < visible; ++k) l.width += advance(s[k]);
    lines.push_back(l);
  };
  std::size_t start = 0, i = 0, last_break = 0;
  std::int64_t pen = 0;
  while (i < s.size()) {
    const char32_t c = s[i];
    if (c == U'\n') {
      finish(start, i);
      start = ++i;
      pen = 0;
      last_break = start;
      continue;
    }
    if (i > start && can_break[i]) last_break = i;
    const int adv = advance(c);
    if (max_width > 0 && i > start && !space(c) && pen + adv > max_width) {
      const std::size_t b = last_break > start ? last_break : i;
      finish(start, b);
      start = i = b;
      pen = 0;
      last_break = start;
      continue;
    }
    pen += adv;
    ++i;
  }
  finish(start, s.size());
  return lines;
}

// Lines of one paragraph (no newline inside) wrapped as narrowly as they can be without
// adding a line; used when the plain wrap leaves a widow.
std::vector<text_line> balance(const std::u32string& s, const std::vector<bool>& can_break,
                               const std::function<int(char32_t)>& advance, int max_width,
                               std::vector<text_line> plain) {
  const std::size_t count = plain.size();
  int lo = 1, hi = max_width;
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (wrap(s, can_break, advance, mid).size() <= count)
      hi = mid;
    else
      lo = mid + 1;
  }
  auto balanced = wrap(s, can_break, advance, hi);
  return balanced.size() == count ? balanced : plain;
}

}  // namespace

bool line_breaker::is_cjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

std::vector<bool> line_breaker::break_opportunities(const std::u32string& s) {
  static std::once_flag once;
  std::call_once(once, [] { init_linebreak(); });
  std::vector<bool> out(s.size(), false);
  if (s.empty()) return out;
  // Chinese tailoring (curly quotes open and close) whenever the text holds Chinese.
  const bool chinese = std::any_of(s.begin(), s.end(), is_cjk);
  std::vector<utf32_t> units(s.begin(), s.end());
  // The library reads U+FFFF as the end of the text (and then stops on an assertion): a
  // noncharacter breaks like the replacement character.
  for (auto& u : units)
    if (u == 0xFFFF || u > 0x10FFFF) u = 0xFFFD;
  std::vector<char> brks(s.size());
  set_linebreaks_utf32(units.data(), units.size(), chinese ? "zh" : nullptr, brks.data());
  // brks[k] is the break after s[k].
  for (std::size_t k = 0; k + 1 < s.size(); ++k) out[k + 1] = brks[k] == LINEBREAK_ALLOWBREAK;
  return out;
}

bool line_breaker::can_break_before(const std::u32string& s, std::size_t i) {
  if (i == 0 || i >= s.size()) return false;
  return break_opportunities(s)[i];
}

std::vector<text_line> line_breaker::break_lines(const std::u32string& s, const std::function<int(char32_t)>& advance,
                                                 int max_width) {
  return break_lines(s, break_opportunities(s), advance, max_width);
}

std::vector<text_line> line_breaker::break_lines(const std::u32string& s, const std::vector<bool>& can_break,
                                                 const std::function<int(char32_t)>& advance, int max_width) {
  std::vector<text_line> lines = wrap(s, can_break, advance, max_width);
  if (max_width <= 0 || lines.size() < 2) return lines;
  // Balance each wrapped paragraph whose last line is a widow.
  std::vector<text_line> out;
  std::size_t k = 0;
  while (k < lines.size()) {
    std::size_t end = k + 1;  // one paragraph: the lines up to the next newline
    while (end < lines.size() && lines[end].first == lines[end - 1].last) ++end;
    const std::size_t n = end - k;
    if (n >= 2 && n <= c_balanced_lines && lines[end - 1].width * c_widow_share < max_width) {
      const std::size_t first = lines[k].first, last = lines[end - 1].last;
      const std::u32string para = s.substr(first, last - first);
      const std::vector<bool> para_breaks(can_break.begin() + static_cast<std::ptrdiff_t>(first),
                                          can_break.begin() + static_cast<std::ptrdiff_t>(last));
      std::vector<text_line> plain(lines.begin() + static_cast<std::ptrdiff_t>(k), lines.begin() + static_cast<std::ptrdiff_t>(end));
      for (auto& l : plain) {
        l.first -= first;
        l.last -= first;
      }
      for (auto l : balance(para, para_breaks, advance, max_width, plain)) {
        l.first += first;
        l.last += first;
        out.push_back(l);
      }
    } else {
      out.insert(out.end(), lines.begin() + static_cast<std::ptrdiff_t>(k), lines.begin() + static_cast<std::ptrdiff_t>(end));
    }
    k = end;
  }
  return out;
}

}  // namespace engine::ui
