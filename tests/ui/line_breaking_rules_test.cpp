// Line breaking by the Unicode rules (UAX #14 through libunibreak) on the texts the game
// shows: Chinese with its closing and opening punctuation, Latin words inside Chinese, a word
// longer than the line, and a paragraph that would leave a lone "住。" on its last line.
#include <gtest/gtest.h>

#include "platform/ui/line_breaker.hpp"
#include "platform/ui/utf8.hpp"

namespace {

using engine::ui::line_breaker;

// Every code point is 10 pixels wide; the lines come back as UTF-8.
std::vector<std::string> lines_of(const std::string& s, int width) {
  std::u32string u = engine::ui::utf8::decode(s);
  std::vector<std::string> out;
  for (auto& l : line_breaker::break_lines(u, [](char32_t) { return 10; }, width))
    out.push_back(engine::ui::utf8::encode(u.substr(l.first, l.last - l.first)));
  return out;
}

struct rule_case {
  const char* name;
  const char* text;
  int width;
  std::vector<std::string> lines;
};

TEST(line_breaking_rules, follow_uax_14_on_chinese_and_mixed_text) {
  const rule_case cases[] = {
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

}  // namespace
