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
      // The breaking library reads U+FFFF as the end of the text and stopped the game on an
      // assertion (found by the text layout fuzz harness).
      {"a noncharacter is a letter like any other", "ab\uFFFFcd e", 30, {"ab\uFFFF", "cd ", "e"}},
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

// The Unicode rules (UAX #14 through libunibreak) on the texts the game shows: Chinese with its
// closing and opening punctuation, Latin words inside Chinese, a word longer than the line, and
// a paragraph that would leave a lone "住。" on its last line.
TEST(line_breaking_rules, follow_uax_14_on_chinese_and_mixed_text) {
  const break_case cases[] = {
      // A full stop, a comma or a closing bracket never starts a line: the character before it comes along.
      {"full stop", "我们走了。", 40, {"我们走", "了。"}},
      {"comma", "对准喷血点烧，直到", 60, {"对准喷血点", "烧，直到"}},
      {"enumeration comma", "钳口、刀片", 20, {"钳", "口、", "刀片"}},
      {"closing title mark", "打开《设置》", 50, {"打开《设", "置》"}},
      // An opening mark never ends a line.
      {"opening title mark", "打开《设置》", 30, {"打开", "《设", "置》"}},
      {"opening bracket", "扫描（五秒）", 30, {"扫描", "（五", "秒）"}},
      // An ellipsis or a dash pair stays together.
      {"ellipsis", "扫描中……", 40, {"扫描", "中……"}},
      // Chinese curly quotes open and close.
      {"quotes", "医生说“别动”", 40, {"医生说", "“别动”"}},
      // A Latin word is never split between letters; it may break from the hanzi around it.
      {"latin word in chinese", "按WASD移动", 50, {"按WASD", "移动"}},
      {"latin words wrap at spaces", "Português (Brasil)", 100, {"Português ", "(Brasil)"}},
      {"number with unit", "音量70%", 40, {"音量", "70%"}},
      // A word longer than the line is cut where it overflows.
      {"long word", "pneumonoultramicroscopic", 100, {"pneumonoul", "tramicrosc", "opic"}},
  };
  for (const auto& c : cases) EXPECT_EQ(lines_of(c.text, c.width), c.lines) << c.name;
}

TEST(line_breaking_rules, a_lone_last_line_is_balanced_away) {
  // The 1-1 hint: 22 characters in a 21-wide line used to leave "住。" alone.
  const char* hint = "出血了。换上激光，对准喷血点烧，直到血止住。";
  EXPECT_EQ(lines_of(hint, 210), (std::vector<std::string>{"出血了。换上激光，对准", "喷血点烧，直到血止住。"}));
  // A last line that is not nearly empty stays as it wrapped.
  EXPECT_EQ(lines_of("欢迎来到佩利莫尔", 50), (std::vector<std::string>{"欢迎来到佩", "利莫尔"}));
  // Each paragraph on its own.
  EXPECT_EQ(lines_of("我们走了。\n出血了。换上激光，对准喷血点烧，直到血止住。", 210),
            (std::vector<std::string>{"我们走了。", "出血了。换上激光，对准", "喷血点烧，直到血止住。"}));
}

TEST(utf8, round_trips_and_replaces_bad_bytes) {
  std::string s = "佩利莫尔 a\u00A0b \U0001F600";
  EXPECT_EQ(engine::ui::utf8::encode(engine::ui::utf8::decode(s)), s);
  // The literal is split because the hex escape would otherwise take the b as another digit.
  EXPECT_EQ(engine::ui::utf8::decode("a\xff" "b"), U"a\uFFFDb");
  EXPECT_EQ(engine::ui::utf8::decode("\xe6\xac"), U"\uFFFD\uFFFD");  // cut short
}

}  // namespace
