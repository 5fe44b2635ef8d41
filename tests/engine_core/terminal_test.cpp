// What the binary says on a terminal: one plain English line per event (no rich-text markup,
// no scene load told twice, colour only on a terminal), and a screenshot asked for a frame the
// run never draws reported as a failure instead of silence.
#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/core/log.hpp"

namespace {

namespace fs = std::filesystem;

// The code is -1 when the program could not be started or did not exit by itself, for example when
// a signal ended it.
struct terminal_run {
  int code;
  std::string output;
};

// The shell splits args, so a path in them must hold no spaces. Error output is merged into the
// same pipe, which also means that the game does not write to a terminal. Reading goes on to the
// end before pclose, and lines longer than the buffer arrive in pieces that are joined again.
terminal_run run_game(const std::string& args) {
  const std::string cmd = std::string(PELLIMOR_BINARY) + " " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  terminal_run r{-1, {}};
  if (!p) return r;
  std::array<char, 512> buf{};
  while (fgets(buf.data(), buf.size(), p)) r.output += buf.data();
  const int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

std::size_t count(const std::string& s, const std::string& what) {
  std::size_t n = 0;
  for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
  return n;
}

TEST(terminal, log_lines_are_plain_text_with_colour_only_for_a_terminal) {
  struct format_case {
    const char* level;
    const char* line;
    bool tty;
    const char* out;
  };
  // Only real tags go: the lone "<" before y stays. A line break becomes a space, to keep one
  // event on one line. On a terminal the colour covers just the level and is reset before the
  // text.
  const format_case cases[] = {
      {"info", "event:ad_1 register <color=#00FF00FF>success</color>", false, "[info] event:ad_1 register success\n"},
      {"info", "<size=20><b>big</b></size> and <i>x</i> < y", false, "[info] big and x < y\n"},
      {"info", "two\nlines", false, "[info] two lines\n"},
      {"warning", "careful", true, "\033[33m[warning]\033[0m careful\n"},
      {"error", "<color=red>broken</color>", true, "\033[31m[error]\033[0m broken\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(engine::log::format(c.level, c.line, c.tty), c.out) << c.line;
}

TEST(terminal, a_run_to_the_main_menu_says_each_thing_once_in_plain_english) {
  const fs::path dir = fs::temp_directory_path() / ("pellimor_terminal_" + std::to_string(::getpid()));
  const auto r = run_game("--no-render --scene main_menu_scene --frames 90 --fixed-frame-time 0.033 --data-dir " + dir.string());
  fs::remove_all(dir);
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_EQ(count(r.output, "main_menu_scene"), 1u) << "a scene load is told once\n" << r.output;
  // Equal counts mean that no line speaks of a registration other than to report its success.
  EXPECT_EQ(count(r.output, " register "), count(r.output, "register success")) << "a registration is told once\n" << r.output;
  EXPECT_EQ(r.output.find('<'), std::string::npos) << "no markup\n" << r.output;
  EXPECT_EQ(r.output.find('\033'), std::string::npos) << "no colour into a pipe\n" << r.output;
  // The bytes are read as unsigned because a plain char may be signed, and a byte above 0x7F would
  // then be negative and pass.
  for (unsigned char c : r.output) EXPECT_LT(c, 0x80) << "English only\n" << r.output;
}

TEST(terminal, the_screenshot_frame_counts_from_one_and_a_frame_past_the_end_is_a_failure) {
  const fs::path dir = fs::temp_directory_path() / ("pellimor_shot_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::string common = "--headless --scene engine_test_scene --fixed-frame-time 0.02 --frames 3 --data-dir " +
                             dir.string() + " --screenshot " + (dir / "shot.png").string();
  const auto last = run_game(common + " --screenshot-frame 3");
  EXPECT_EQ(last.code, 0) << last.output;
  EXPECT_TRUE(fs::exists(dir / "shot.png")) << "frame 3 of 3 is the last one drawn\n" << last.output;
  // Removed so that the check after the next run cannot find the picture of this one.
  fs::remove(dir / "shot.png");

  const auto past = run_game(common + " --screenshot-frame 4");
  EXPECT_NE(past.code, 0);
  EXPECT_FALSE(fs::exists(dir / "shot.png"));
  // The run has 3 frames, so frame 4 is the first that cannot be drawn; the message has to give
  // both numbers.
  EXPECT_NE(past.output.find("frame 4 was never drawn (the run ended after 3 frames)"), std::string::npos) << past.output;

  EXPECT_NE(run_game(common + " --screenshot-frame 0").code, 0) << "frames count from 1";
  fs::remove_all(dir);
}

}  // namespace
