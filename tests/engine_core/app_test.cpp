/*
 * Starts the built game as a child process and judges it by its exit code and what it prints.
 * run() waits for the child, so each command line has to end by itself: by a frame limit, a named
 * scene, the help text or an error.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

namespace {

struct run_result {
  int code;
  std::string output;
};

run_result run(const std::string& args) {
  // Joins stderr to stdout, so failure messages and log lines arrive in one string.
  std::string cmd = std::string(PELLIMOR_BINARY) + " " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  run_result r{-1, {}};
  if (!p) return r;
  std::array<char, 512> buf{};
  while (fgets(buf.data(), buf.size(), p)) r.output += buf.data();
  int status = pclose(p);
  // -1 stands for a child that did not exit normally, such as one killed by a signal, and also for
  // a pipe that could not be opened.
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

TEST(binary, runs_a_test_scene_headless_and_logs_the_scenes_it_loads) {
  auto r = run("--headless --scene engine_test_scene --frames 100 --fixed-frame-time 0.02 --data-dir /tmp/pellimor_app_test");
  EXPECT_EQ(r.code, 0) << r.output;
  EXPECT_NE(r.output.find("scene: engine_test_scene"), std::string::npos) << r.output;
}

TEST(binary, bad_command_lines_exit_non_zero) {
  EXPECT_NE(run("--no-render --scene no_such_scene --frames 1").code, 0);
  EXPECT_NE(run("--frames many").code, 0);
  EXPECT_NE(run("--no-such-option").code, 0);
  auto help = run("--help");
  EXPECT_EQ(help.code, 0);
  EXPECT_NE(help.output.find("--input-script"), std::string::npos);
}

TEST(binary, quits_when_the_named_scene_loads) {
  // No frame limit is given, so this returns only if loading the named scene really ends the game.
  auto r = run("--no-render --scene engine_test_scene --quit-on-scene engine_test_scene");
  EXPECT_EQ(r.code, 0) << r.output;
}

}  // namespace
