/*
 * Checks line breaking and UTF-8 conversion with no window or font: a fixed advance of 10 pixels
 * per code point lets the expected lines be counted by hand. Strings are decoded to code points
 * before breaking, and the table compares the pieces encoded back. The other tests read line
 * widths and malformed bytes directly.
 */
#include <gtest/gtest.h>

#include "platform/ui/line_breaker.hpp"
#include "platform/ui/utf8.hpp"

using engine::ui::line_breaker;

namespace {

// Every code point is 10 pixels wide; the lines come back as UTF-8.
std::vector<std::string> lines_of(const std::string& s, int width) {
  std::u32string u = engine::ui::utf8::decode(s);
  std::vector<std::string> out;
  for (auto& l : line_breaker::break_lines(u, [](char32_t) { return 10; }, width))
    out.push_back(engine::ui::utf8::encode(u.substr(l.first, l.last - l.first)));
  return out;
}

struct break_case {
  const char* name;
  const char* text;
  int width;
  std::vector<std::string> lines;
};

TEST(line_breaker, breaks_lines) {
  // At 35 pixels three hanzi fit, since a fourth would make 40. At 25, two characters of 欢迎。 fit,
  // but the mark may not start a line, so 迎 moves down with it.
  const break_case cases[] = {
      {"hanzi break anywhere", "欢迎来到佩利莫尔", 35, {"欢迎来", "到佩利", "莫尔"}},
      {"closing mark stays with its word", "欢迎。", 25, {"欢", "迎。"}},
      {"opening mark stays with what follows", "欢（迎）", 30, {"欢", "（迎）"}},
      {"space is a break and hangs", "ab cd ef", 50, {"ab cd ", "ef"}},
      {"no-break space joins", "ab cd\u00A0ef", 50, {"ab ", "cd\u00A0ef"}},
      {"no-break space between hanzi joins them", "欢迎\u00A0来到", 30, {"欢", "迎\u00A0来", "到"}},
      {"latin then hanzi", "OK欢迎", 30, {"OK欢", "迎"}},
      {"word wider than the line is cut", "abcdef", 40, {"abcd", "ef"}},
      {"newlines", "ab\ncd\n", 100, {"ab", "cd", ""}},
      {"no width wraps only at newlines", "欢迎来到佩利莫尔 ok", 0, {"欢迎来到佩利莫尔 ok"}},
      {"empty", "", 50, {""}},
  };
  for (const auto& c : cases) EXPECT_EQ(lines_of(c.text, c.width), c.lines) << c.name;
}

TEST(line_breaker, width_leaves_out_trailing_spaces) {
  std::u32string u = engine::ui::utf8::decode("ab  cd");
  // The two spaces would bring the first line to 40, past the limit of 30, yet they hang and its
  // width stays 20.
  auto lines = line_breaker::break_lines(u, [](char32_t) { return 10; }, 30);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].width, 20);
  EXPECT_EQ(lines[1].width, 20);
}

TEST(utf8, round_trips_and_replaces_bad_bytes) {
  std::string s = "佩利莫尔 a\u00A0b \U0001F600";
  EXPECT_EQ(engine::ui::utf8::encode(engine::ui::utf8::decode(s)), s);
  // The literal is split because the hex escape would otherwise take the b as another digit.
  EXPECT_EQ(engine::ui::utf8::decode("a\xff" "b"), U"a\uFFFDb");
  EXPECT_EQ(engine::ui::utf8::decode("\xe6\xac"), U"\uFFFD\uFFFD");  // cut short
}

}  // namespace
