// The last two steps of level 5 played end to end by the real game under the autopilot:
// headless, without drawing, at a fixed frame time and seed, from the progress record at the
// chase to the loading screen after the fight. The monster charges, bites and flees; in its
// lair the autopilot burns out its eyes and its face, follows it from stand to stand and kills
// it; the record then stands at the final scene with the monster among level 5's cleared.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

constexpr int c_frame_budget = 30000;  // about 17 minutes of play at 30 frames a second

class autoplay_level_5_monster : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    dir = fs::temp_directory_path() / ("pellimor_autoplay_level_5_2_3_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Position 23: the chase, the second step of level 5.
    std::ofstream(dir / "pdata.colon") << R"({"seq": 23, "prog0": [0, 0], "prog1": [0, 0], "prog2": [0, 0],
      "prog3": [0, 0], "prog4": [0, 0], "wh": [1, 1, 1, 1, 1], "sa": []})";
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string log() const {
    std::ifstream in(dir / "log.txt");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(autoplay_level_5_monster, the_autopilot_survives_the_chase_and_kills_the_monster) {
  const std::string cmd = std::string("SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy ") +
                          PELLIMOR_BINARY + " --no-render --scene level_base_scene --autoplay --autoplay-trace" +
                          " --fixed-frame-time 0.033 --seed 7 --no-ads --quit-on-scene loading_screen_scene" +
                          " --frames " + std::to_string(c_frame_budget) + " --data-dir " + dir.string() + " > " +
                          (dir / "log.txt").string() + " 2>&1";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log();
  const std::string out = log();
  ASSERT_NE(out.find("scene: loading_screen_scene"), std::string::npos) << "did not get through within the budget";

  const std::regex line(R"(autoplay: step (\S+): (\d+) frames, ([0-9.]+) s\n)");
  std::vector<std::string> steps;
  for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it) {
    steps.push_back((*it)[1].str());
    RecordProperty((*it)[1].str() + "_frames", (*it)[2].str());
    std::printf("%s: %s frames, %s s\n", (*it)[1].str().c_str(), (*it)[2].str().c_str(), (*it)[3].str().c_str());
  }
  EXPECT_EQ(steps, (std::vector<std::string>{"level_5_2_scene", "level_5_3_scene"}));
  // The chase's monster is never burned; the fight's burned until it is gone.
  const auto fight = out.find("scene loaded: level_5_3_scene");
  ASSERT_NE(fight, std::string::npos);
  EXPECT_EQ(out.substr(0, fight).find("burn funny"), std::string::npos);
  EXPECT_NE(out.find("done burn funny", fight), std::string::npos) << "the monster did not die";

  std::ifstream in(dir / "pdata.colon");
  const auto progress = nlohmann::json::parse(in, nullptr, false);
  ASSERT_FALSE(progress.is_discarded());
  EXPECT_EQ(progress["seq"], 25) << "the final scene comes next";
  const int cleared = progress["prog4"][0].get<int>(), total = progress["prog4"][1].get<int>();
  std::printf("level 5 (two steps): %d of %d ailments cleared\n", cleared, total);
  EXPECT_GT(total, 0);
  EXPECT_GE(cleared, 1);
  EXPECT_LE(cleared, total);
}

}  // namespace
