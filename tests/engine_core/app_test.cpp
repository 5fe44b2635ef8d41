/*
 * Tests the game from outside and from inside. The first tests start the built binary through a
 * shell and judge its exit code and printed text. The last one calls run_app in this process,
 * because its scene uses a component type that is registered only in this test program. It writes
 * its own scene files to a temporary asset root and takes that root away again at the end.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "platform/app/app.hpp"
#include "platform/io/resources.hpp"
#include "platform/scene/registry.hpp"

namespace {

struct run_result {
  int code;
  std::string output;
};

run_result run(const std::string& args) {
  // Standard error is folded into standard output, because popen reads only the latter and the
  // tests look for messages from both.
  std::string cmd = std::string(PELLIMOR_BINARY) + " " + args + " 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  run_result r{-1, {}};
  if (!p) return r;
  std::array<char, 512> buf{};
  while (fgets(buf.data(), buf.size(), p)) r.output += buf.data();
  int status = pclose(p);
  // A process ended by a signal has no exit status of its own, so it reports -1, as does a popen
  // that fails.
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

TEST(binary, help_sets_every_text_in_one_column) {
  auto help = run("--help");
  std::istringstream lines(help.output);
  std::string line;
  std::size_t column = 0;
  int options = 0;
  while (std::getline(lines, line)) {
    if (line.rfind("  --", 0) != 0) continue;
    ++options;
    // The search starts at 2 to skip the indent, so the first double space after the option ends
    // it. In "  --help    text" the gap is at 8 and the text at 12.
    const std::size_t gap = line.find("  ", 2);
    ASSERT_NE(gap, std::string::npos) << line;
    const std::size_t text = line.find_first_not_of(' ', gap);
    // Zero means that no option has been seen yet; the first option line sets the column that the
    // later ones must match.
    if (column == 0) column = text;
    EXPECT_EQ(text, column) << line;
  }
  EXPECT_GT(options, 20);
}

TEST(binary, quits_when_the_named_scene_loads) {
  // No frame count is given, so it is the scene's loading that has to end the run.
  auto r = run("--no-render --scene engine_test_scene --quit-on-scene engine_test_scene");
  EXPECT_EQ(r.code, 0) << r.output;
}

struct throws_when_created : engine::component {
  void awake() override { throw std::runtime_error("out of cheese"); }
};
// Registered during static initialisation, so the name is known before any scene data asks for it.
const engine::registration<throws_when_created> k_throws("test_throws_when_created");

TEST(main_loop, a_scene_that_fails_to_load_ends_the_run_with_a_message_and_a_failure_code) {
  const auto root = std::filesystem::temp_directory_path() / "pellimor_failing_scenes";
  std::filesystem::create_directories(root / "scenes");
  std::ofstream(root / "scenes" / "tag_of_a_number.json") << R"({"objects": [{"name": "a", "tag": 5}]})";
  std::ofstream(root / "scenes" / "faulty_component.json")
      << R"({"objects": [{"name": "a", "components": [{"type": "test_throws_when_created"}]}]})";
  // The new root goes to the front, which is why the clean-up below can drop it by erasing the
  // first entry.
  engine::resources::add_root_front(root);
  struct row {
    const char* scene;
    int code;
    const char* says;
  };
  // Bad scene data ends with code 3 and names the file; an exception out of a component ends with
  // code 4 and carries its own text.
  for (const row& r : {row{"tag_of_a_number", 3, "tag_of_a_number.json"}, row{"faulty_component", 4, "out of cheese"}}) {
    testing::internal::CaptureStderr();
    const int code = engine::run_app(std::vector<std::string>{"--no-render", "--scene", r.scene, "--frames", "3",
                                                              "--data-dir", (root / "data").string()});
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(code, r.code) << said;
    EXPECT_NE(said.find(r.says), std::string::npos) << said;
  }
  // The list of roots outlives this test, so the temporary one must come off before its folder is
  // deleted, or later lookups would still search it.
  auto roots = engine::resources::roots();
  roots.erase(roots.begin());
  engine::resources::set_roots(roots);
  std::filesystem::remove_all(root);
}

}  // namespace
