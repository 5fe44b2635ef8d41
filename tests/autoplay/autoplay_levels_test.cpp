// Each level played end to end by the real game under the autopilot: headless, without drawing,
// at a fixed frame time and seed, from the progress record at the level's first gameplay step
// to the loading screen after its last. The three steps play in turn, the record moves on to
// the outro, and enough of the patient's ailments are cleared for the good outcome.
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

constexpr int c_level_frame_budget = 40000;  // about 22 minutes of play at 30 frames a second

struct step_timing {
  std::string scene;
  long frames;
  double seconds;
};

// A level: its index (0..4) and where its gameplay steps begin in the level sequence; the
// three steps follow and then the outro.
struct level_run {
  int index;
  int first_step;
};

class autoplay_level : public ::testing::TestWithParam<level_run> {
 protected:
  fs::path dir;
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("pellimor_autoplay_level_" + std::to_string(GetParam().index + 1) + "_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    std::ofstream(dir / "pdata.colon") << R"({"seq": )" << GetParam().first_step
                                       << R"(, "prog0": [0, 0], "prog1": [0, 0], "prog2": [0, 0],
      "prog3": [0, 0], "prog4": [0, 0], "wh": [1, 1, 1, 1, 1], "sa": []})";
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string log() const {
    std::ifstream in(dir / "log.txt");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_P(autoplay_level, the_autopilot_plays_the_three_steps_and_clears_enough_for_a_good_outcome) {
  const level_run& run = GetParam();
  const std::string level = std::to_string(run.index + 1);
  const std::string cmd = std::string("SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy ") +
                          PELLIMOR_BINARY + " --no-render --scene level_base_scene --autoplay" +
                          " --fixed-frame-time 0.033 --seed 7 --no-ads --quit-on-scene loading_screen_scene" +
                          " --frames " + std::to_string(c_level_frame_budget) + " --data-dir " + dir.string() + " > " +
                          (dir / "log.txt").string() + " 2>&1";
  const int status = std::system(cmd.c_str());
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << log();
  const std::string out = log();
  ASSERT_NE(out.find("scene: loading_screen_scene"), std::string::npos) << "did not get through within the budget\n" << out;

  // "autoplay: step level_1_1_scene: 4615 frames, 152.3 s"
  std::vector<step_timing> steps;
  const std::regex line(R"(autoplay: step (\S+): (\d+) frames, ([0-9.]+) s)");
  for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it)
    steps.push_back({(*it)[1].str(), std::stol((*it)[2].str()), std::stod((*it)[3].str())});
  ASSERT_EQ(steps.size(), 3u) << out;
  long total = 0;
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string expected = "level_" + level + "_" + std::to_string(i + 1) + "_scene";
    EXPECT_EQ(steps[i].scene, expected);
    total += steps[i].frames;
    RecordProperty(expected + "_frames", std::to_string(steps[i].frames));
    RecordProperty(expected + "_seconds", std::to_string(steps[i].seconds));
    std::printf("%s: %ld frames, %.1f s\n", steps[i].scene.c_str(), steps[i].frames, steps[i].seconds);
  }
  EXPECT_LE(total, c_level_frame_budget);

  std::ifstream in(dir / "pdata.colon");
  const auto progress = nlohmann::json::parse(in, nullptr, false);
  ASSERT_FALSE(progress.is_discarded());
  EXPECT_EQ(progress["seq"], run.first_step + 3) << "the outro of level " << level << " comes next";
  const auto& prog = progress["prog" + std::to_string(run.index)];
  const int cleared = prog[0].get<int>(), total_ailments = prog[1].get<int>();
  ASSERT_GT(total_ailments, 0);
  const double share = 100.0 * cleared / total_ailments;
  RecordProperty("level_" + level + "_cleared", std::to_string(cleared) + " of " + std::to_string(total_ailments));
  std::printf("level %s: %d of %d ailments cleared (%.1f %%)\n", level.c_str(), cleared, total_ailments, share);
  EXPECT_GT(share, 71.0) << "a good outcome needs more than 71 %";
}

INSTANTIATE_TEST_SUITE_P(levels, autoplay_level, ::testing::Values(level_run{0, 2}, level_run{1, 7}, level_run{2, 12}),
                         [](const auto& param_info) { return "level_" + std::to_string(param_info.param.index + 1); });

}  // namespace
