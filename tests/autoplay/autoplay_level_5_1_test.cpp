// The first step of the last patient played end to end by the real game under the autopilot:
// headless, without drawing, at a fixed frame time and seed, from the progress record at that
// step. The autopilot comes up to the door, which swings open in front of it, goes through and
// leaves by the exit; the record then stands at the second step.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

constexpr int c_frame_budget = 16000;
constexpr int c_first_step = 22;  // level_5_1_scene in the level sequence

TEST(autoplay_level_5, the_autopilot_goes_through_the_door_and_out_of_the_first_step) {
  const fs::path dir = fs::temp_directory_path() / ("pellimor_autoplay_level_5_1_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::ofstream(dir / "pdata.colon") << R"({"seq": )" << c_first_step << R"(, "prog0": [0, 0], "prog1": [0, 0],
    "prog2": [0, 0], "prog3": [0, 0], "prog4": [0, 0], "wh": [1, 1, 1, 1, 1], "sa": []})";
  const std::string cmd = std::string("SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy ") +
                          PELLIMOR_BINARY + " --no-render --scene level_base_scene --autoplay" +
                          " --fixed-frame-time 0.033 --seed 7 --no-ads --quit-on-scene level_5_2_scene" +
                          " --frames " + std::to_string(c_frame_budget) + " --data-dir " + dir.string() + " > " +
                          (dir / "log.txt").string() + " 2>&1";
  const int status = std::system(cmd.c_str());
  std::ifstream log_in(dir / "log.txt");
  const std::string out((std::istreambuf_iterator<char>(log_in)), {});
  ASSERT_TRUE(WIFEXITED(status)) << out;
  // The step after it belongs to the monster; until its scene is written the run stops where
  // the frame asks for it, after the progress was saved.
  const bool next_written = fs::exists(fs::path(PELLIMOR_TEST_DATA) / "../../../assets/scenes/level_5_2_scene.json");
  if (next_written || WEXITSTATUS(status) != 3)
    EXPECT_EQ(WEXITSTATUS(status), 0) << out;
  else
    EXPECT_NE(out.find("\"level_5_2_scene\" not found"), std::string::npos) << out;

  std::smatch m;
  const std::regex line(R"(autoplay: step level_5_1_scene: (\d+) frames, ([0-9.]+) s\n)");
  ASSERT_TRUE(std::regex_search(out, m, line)) << "did not get out within the budget\n" << out;
  RecordProperty("level_5_1_scene_frames", m[1].str());
  RecordProperty("level_5_1_scene_seconds", m[2].str());
  std::printf("level_5_1_scene: %s frames, %s s\n", m[1].str().c_str(), m[2].str().c_str());

  std::ifstream in(dir / "pdata.colon");
  const auto progress = nlohmann::json::parse(in, nullptr, false);
  ASSERT_FALSE(progress.is_discarded());
  EXPECT_EQ(progress["seq"], c_first_step + 1) << "the second step of the last patient comes next";
  EXPECT_GT(progress["prog4"][1].get<int>(), 0) << "the step's ailments were counted";
  fs::remove_all(dir);
}

}  // namespace
