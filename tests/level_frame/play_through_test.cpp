// The base scene run end to end by the game itself: the development step flown to its exit by
// touch and by the desktop controls, the fade out, the tally in "pdata.colon" and the next scene.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct run_result {
  int exit_code = -1;
  nlohmann::json progress;
};

class play_through : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("pellimor_lf_run_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
           std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The last step of level 1: the next entry is a dialogue, reached through the loading screen.
    std::ofstream(dir / "pdata.colon") << R"({"seq": 4, "prog0": [3, 7], "prog1": [0, 0], "prog2": [0, 0],
      "prog3": [0, 0], "prog4": [0, 0], "wh": [1, 1, 1, 1, 1], "sa": []})";
  }
  void TearDown() override { fs::remove_all(dir); }

  run_result run(const std::string& script, const std::string& extra, int frames) {
    std::string cmd = std::string("SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy ") +
                      PELLIMOR_BINARY + " --no-render --scene level_base_scene --gameplay-scene dev_gameplay_scene" +
                      " --fixed-frame-time 0.033 --seed 3 --quit-on-scene loading_screen_scene --frames " +
                      std::to_string(frames) + " --input-script " + PELLIMOR_TEST_DATA + "/input/" + script +
                      " --data-dir " + dir.string() + " " + extra + " > " + (dir / "log.txt").string() + " 2>&1";
    run_result r;
    int status = std::system(cmd.c_str());
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(dir / "pdata.colon");
    r.progress = nlohmann::json::parse(in, nullptr, false);
    return r;
  }
  std::string log() const {
    std::ifstream in(dir / "log.txt");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(play_through, the_touch_joystick_flies_to_the_exit_and_the_tally_is_saved) {
  auto r = run("touch_to_the_exit.json", "", 2000);
  ASSERT_EQ(r.exit_code, 0) << log();
  EXPECT_NE(log().find("scene: loading_screen_scene"), std::string::npos) << log();
  EXPECT_EQ(r.progress["seq"], 5);
  EXPECT_EQ(r.progress["prog0"], nlohmann::json({3, 7})) << "the development step has no ailments";
}

TEST_F(play_through, the_desktop_controls_fly_to_the_exit) {
  auto r = run("keys_to_the_exit.json", "--desktop-controls", 2000);
  ASSERT_EQ(r.exit_code, 0) << log();
  EXPECT_NE(log().find("scene: loading_screen_scene"), std::string::npos) << log();
  EXPECT_EQ(r.progress["seq"], 5);
}

TEST_F(play_through, a_pause_holds_the_endoscope) {
  // Enough frames to reach the exit unpaused, not with 300 paused frames on the way.
  auto unpaused = run("keys_to_the_exit.json", "--desktop-controls", 1450);
  ASSERT_EQ(unpaused.progress["seq"], 5) << log();
  SetUp();
  auto paused = run("keys_with_a_pause.json", "--desktop-controls", 1450);
  ASSERT_EQ(paused.exit_code, 0) << log();
  EXPECT_EQ(paused.progress["seq"], 4);
  auto later = run("keys_with_a_pause.json", "--desktop-controls", 2000);
  EXPECT_EQ(later.progress["seq"], 5) << "resumed and reached the exit";
}

}  // namespace
