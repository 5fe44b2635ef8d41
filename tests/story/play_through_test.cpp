// The game itself, run headless from its first scene with a scripted timeline: the logo, the
// exterior, the menu, a new game, the opening story and the first intro, into the first
// gameplay step; an outro after a good first level; and continue from the menu.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct run_result {
  int exit_code = -1;
  std::string log;
  nlohmann::json progress;
};

class play_through : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("pellimor_story_run_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
           std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
  }
  void TearDown() override { fs::remove_all(dir); }

  void save(const nlohmann::json& progress) { std::ofstream(dir / "data" / "pdata.colon") << progress.dump(); }

  // A tap every 0.3 s at a point of the screen (the dialogues' continue, anywhere), and with
  // keys Enter every second (the exterior's skip and the menu's confirm; the dialogue scenes do
  // not listen to keys).
  static nlohmann::json taps(int frames, std::array<double, 2> tap_at, bool keys) {
    nlohmann::json events = nlohmann::json::array();
    if (keys)
      for (int f = 5; f < frames; f += 30) events.push_back({{"frame", f}, {"key", "enter"}, {"frames", 2}});
    for (int f = 7; f < frames; f += 9) events.push_back({{"frame", f}, {"tap", {tap_at[0], tap_at[1]}}});
    return events;
  }

  // By default taps land in an empty corner of the menu.
  run_result run(const std::string& first_scene, const std::string& quit_on, int frames,
                 std::array<double, 2> tap_at = {0.02, 0.97}, bool keys = true) {
    return run_script(taps(frames, tap_at, keys), first_scene, quit_on, frames, "");
  }

  run_result run_script(const nlohmann::json& events, const std::string& first_scene, const std::string& quit_on,
                        int frames, const std::string& extra) {
    std::ofstream(dir / "input.json") << nlohmann::json{{"events", events}}.dump();
    std::string cmd = std::string("SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy ") + PELLIMOR_BINARY +
                      " --no-render --no-ads --fixed-frame-time 0.033 --seed 7 --frames " + std::to_string(frames) +
                      " --input-script " + (dir / "input.json").string() + " --data-dir " + (dir / "data").string() +
                      " --quit-on-scene " + quit_on + (first_scene.empty() ? "" : " --scene " + first_scene) + " " +
                      extra + " 2>&1";
    run_result r;
    if (FILE* p = popen(cmd.c_str(), "r")) {
      char buf[4096];
      while (std::fgets(buf, sizeof buf, p)) r.log += buf;
      const int status = pclose(p);
      r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::ifstream in(dir / "data" / "pdata.colon");
    r.progress = nlohmann::json::parse(in, nullptr, false);
    return r;
  }

  // The scenes the run loaded, in order.
  static std::vector<std::string> scenes(const std::string& log) {
    std::vector<std::string> out;
    std::size_t at = 0;
    while ((at = log.find("scene: ", at)) != std::string::npos) {
      if (at == 0 || log[at - 1] == '\n') {
        const auto end = log.find('\n', at);
        out.push_back(log.substr(at + 7, end - at - 7));
      }
      at += 7;
    }
    return out;
  }
};

TEST_F(play_through, a_new_game_runs_from_the_logo_to_the_first_gameplay_step) {
  auto r = run("", "level_base_scene", 7000);
  ASSERT_EQ(r.exit_code, 0) << r.log;
  const std::vector<std::string> expected = {"startup_scene",       "colon_ext_scene",    "main_menu_scene",
                                             "level_intro_outro_scene", "loading_screen_scene", "level_intro_scene",
                                             "loading_screen_scene", "level_base_scene"};
  EXPECT_EQ(scenes(r.log), expected) << r.log;
  EXPECT_NE(r.log.find("dialogue: new_game_intro_language_data"), std::string::npos);
  EXPECT_EQ(r.progress["seq"], 2) << "the first step of level 1";
}

TEST_F(play_through, a_good_first_level_closes_good_and_goes_on_to_the_second_intro) {
  save({{"seq", 5}, {"prog0", {9, 10}}, {"prog1", {0, 0}}, {"prog2", {0, 0}}, {"prog3", {0, 0}}, {"prog4", {0, 0}},
        {"wh", {1, 1, 1, 1, 1}}, {"sa", nlohmann::json::array()}});
  auto r = run("level_intro_outro_scene", "level_intro_scene", 2500);
  ASSERT_EQ(r.exit_code, 0) << r.log;
  EXPECT_NE(r.log.find("dialogue: level_1_outro_good_language_data"), std::string::npos) << r.log;
  const std::vector<std::string> expected = {"level_intro_outro_scene", "loading_screen_scene", "level_intro_scene"};
  EXPECT_EQ(scenes(r.log), expected);
  EXPECT_EQ(r.progress["seq"], 6);
  EXPECT_EQ(r.progress["prog0"], nlohmann::json({9, 10}));
}

TEST_F(play_through, continue_in_the_menu_resumes_the_saved_step) {
  save({{"seq", 8}, {"prog0", {6, 10}}, {"prog1", {2, 4}}, {"prog2", {0, 0}}, {"prog3", {0, 0}}, {"prog4", {0, 0}},
        {"wh", {1, 1, 0, 0, 0}}, {"sa", nlohmann::json::array()}});
  // Touch only: the taps skip the exterior and then land on the continue item.
  auto r = run("", "level_base_scene", 3000, {0.5, 0.5347}, false);
  ASSERT_EQ(r.exit_code, 0) << r.log;
  const std::vector<std::string> expected = {"startup_scene", "colon_ext_scene", "main_menu_scene", "loading_screen_scene",
                                             "level_base_scene"};
  EXPECT_EQ(scenes(r.log), expected) << r.log;
  EXPECT_EQ(r.progress["seq"], 8);
  EXPECT_EQ(r.progress["prog1"], nlohmann::json({2, 4}));
}

TEST_F(play_through, burning_the_shotgun_shell_blows_the_patient_up_and_the_second_level_closes_ultra_bad) {
  save({{"seq", 9}, {"prog0", {9, 10}}, {"prog1", {20, 30}}, {"prog2", {0, 0}}, {"prog3", {0, 0}}, {"prog4", {0, 0}},
        {"wh", {1, 1, 1, 1, 1}}, {"sa", nlohmann::json::array()}});
  // Into the last chamber of 2-3 at the desk: the laser out, the view down onto the shell on the
  // floor, and the beam on it.
  nlohmann::json events = {{{"frame", 200}, {"key", "4"}, {"frames", 2}},
                           {{"frame", 280}, {"mouse_button", 0}, {"down", true}},
                           {{"frame", 330}, {"mouse_button", 0}, {"down", false}}};
  // 15 frames of 31 pixels at 0.1 degree a pixel: about 46 degrees down.
  for (int f = 230; f < 245; ++f) events.push_back({{"frame", f}, {"mouse_delta", {-3, -31}}});
  auto r = run_script(events, "level_base_scene", "loading_screen_scene", 900, "--desktop-controls --level-start 76");
  ASSERT_EQ(r.exit_code, 0) << r.log;
  ASSERT_NE(r.log.find("scene: loading_screen_scene"), std::string::npos) << r.log;
  EXPECT_EQ(r.progress["seq"], 10) << "the outro of level 2 comes next";
  EXPECT_EQ(r.progress["prog1"][0], -1) << "the level is marked as ended by the shell";

  auto outro = run("level_intro_outro_scene", "loading_screen_scene", 3000);
  ASSERT_EQ(outro.exit_code, 0) << outro.log;
  EXPECT_NE(outro.log.find("dialogue: level_2_outro_ultra_bad_language_data"), std::string::npos) << outro.log;
  EXPECT_EQ(outro.progress["seq"], 11);
  std::ifstream in(dir / "data" / "achievements.json");
  const auto achievements = nlohmann::json::parse(in, nullptr, false);
  ASSERT_FALSE(achievements.is_discarded());
  EXPECT_EQ(achievements["achievements"]["ACH_OOPS"], true);
}

}  // namespace
