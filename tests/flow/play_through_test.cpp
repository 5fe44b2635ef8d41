// The base scene run end to end by the game itself: the development step flown to its exit by
// touch and by the desktop controls, the fade out, the tally in "pdata.colon" and the next scene.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <map>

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

// A bug report's recording: a session played from a timeline is recorded with --record-input;
// replaying the recording (seed and frame time taken from it) gives the same saved files and the
// same last frame, pixel for pixel.
class recorded_run : public play_through {
 protected:
  std::string read(const fs::path& p) const {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::map<std::string, std::string> saved_files(const fs::path& data) const {
    std::map<std::string, std::string> out;
    for (auto& e : fs::directory_iterator(data)) out[e.path().filename().string()] = read(e.path());
    return out;
  }
  int game(const std::string& args, const fs::path& log) const {
    const std::string cmd = std::string("SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy ") +
                            PELLIMOR_BINARY + " " + args + " > " + log.string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Plays the session while recording it, then replays the recording with the options it names.
  void record_and_replay(const std::string& options, const std::string& session) {
    for (const char* d : {"played", "replayed"}) {
      fs::create_directories(dir / d);
      fs::copy_file(dir / "pdata.colon", dir / d / "pdata.colon");
    }
    std::ofstream(dir / "session.json") << session;
    const fs::path recording = dir / "recording.json";
    ASSERT_EQ(game(options + " --fixed-frame-time 0.033 --seed 3 --input-script " + (dir / "session.json").string() +
                       " --record-input " + recording.string() + " --data-dir " + (dir / "played").string() +
                       " --screenshot " + (dir / "played.png").string(),
                   dir / "played.log"),
              0)
        << read(dir / "played.log");
    const auto timeline = nlohmann::json::parse(read(recording), nullptr, false);
    ASSERT_TRUE(timeline.is_object()) << read(recording);
    EXPECT_EQ(timeline["seed"], 3);
    EXPECT_EQ(timeline["fixed_frame_time"], 0.033);
    EXPECT_GT(timeline["events"].size(), 5u);
    // The replay's own command line: the recorded one with its own data folder and screenshot.
    std::string replay;
    for (const auto& a : timeline["command_line"]) {
      std::string arg = a.get<std::string>();
      if (arg == "--seed" || arg == "--fixed-frame-time") {
        ADD_FAILURE() << "the recording keeps " << arg << " itself";
      }
      replay += " " + arg;
    }
    const auto swap = [&](const std::string& from, const std::string& to) {
      const auto at = replay.find(from);
      ASSERT_NE(at, std::string::npos) << replay;
      replay.replace(at, from.size(), to);
    };
    swap((dir / "played.png").string(), (dir / "replayed.png").string());
    swap((dir / "played").string(), (dir / "replayed").string());
    ASSERT_EQ(game(replay + " --input-script " + recording.string(), dir / "replayed.log"), 0) << read(dir / "replayed.log");
    EXPECT_EQ(saved_files(dir / "replayed"), saved_files(dir / "played"));
  }
};

TEST_F(recorded_run, replays_a_session_to_the_exit_with_the_same_saved_progress) {
  // Gamepad, keys, mouse, wheel, touch and a moment without the focus (which pauses until Escape),
  // across a whole step.
  record_and_replay("--no-render --scene level_base_scene --gameplay-scene dev_gameplay_scene --desktop-controls "
                    "--quit-on-scene loading_screen_scene --frames 2000",
                    R"({"events": [
                      {"frame": 120, "pad_connected": true}, {"frame": 121, "pad_axis": "right_x", "value": 0.3},
                      {"frame": 131, "pad_axis": "right_x", "value": -0.3},
                      {"frame": 141, "pad_axis": "right_x", "value": 0}, {"frame": 150, "pad_connected": false},
                      {"frame": 170, "key": "w", "down": true},
                      {"frame": 200, "mouse_delta": [40, -12]}, {"frame": 210, "mouse_delta": [-40, 12]},
                      {"frame": 230, "mouse_move": [0.4, 0.6], "delta": [0, 0]}, {"frame": 260, "scroll": 1},
                      {"frame": 300, "tap": [0.6, 0.5]},
                      {"frame": 400, "focus": false}, {"frame": 402, "focus": true},
                      {"frame": 420, "key": "escape", "frames": 2}]})");
  EXPECT_EQ(nlohmann::json::parse(read(dir / "replayed" / "pdata.colon"))["seq"], 5) << read(dir / "replayed.log");
}

TEST_F(recorded_run, replays_a_session_to_the_same_last_frame) {
  record_and_replay("--headless --size 320x180 --scene level_base_scene --gameplay-scene dev_gameplay_scene --frames 200",
                    read(fs::path(PELLIMOR_TEST_DATA) / "input" / "touch_to_the_exit.json"));
  const std::string played = read(dir / "played.png"), replayed = read(dir / "replayed.png");
  ASSERT_GT(played.size(), 1000u);
  EXPECT_TRUE(played == replayed) << "the last frames differ";
}

}  // namespace
