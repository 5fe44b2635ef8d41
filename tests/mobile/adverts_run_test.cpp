// The game itself with its adverts on: from the logo to the main menu, where the timed
// interstitial covers the menu until its close button is tapped, and then play goes on.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// An exit code of -1 means that the process could not be started or did not end by a normal exit.
struct run_result {
  int exit_code = -1;
  std::string log;
};

// Runs the game binary through the shell with no rendering, a fixed frame time and a fixed seed,
// so that a run can be repeated. Error output is merged into the log, and the data directory is
// emptied before the run and removed after it.
run_result run(const std::string& args) {
  // Each test runs in its own process, alongside the others.
  const fs::path dir = fs::temp_directory_path() / ("pellimor_mobile_run_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string cmd = std::string("SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy ") +
                          PELLIMOR_BINARY + " --no-render --fixed-frame-time 0.05 --seed 3 --data-dir " + dir.string() +
                          " " + args + " 2>&1";
  run_result r;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[4096];
    while (std::fgets(buf, sizeof buf, p)) r.log += buf;
    const int status = pclose(p);
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  fs::remove_all(dir);
  return r;
}

// The newline keeps "interstitial" from matching "interstitial closed". The result is the position
// of the first match, or npos, and so positions can be compared to check the order of events.
std::size_t at(const std::string& log, const std::string& line) { return log.find(line + "\n"); }

int lines(const std::string& log, const std::string& line) {
  int n = 0;
  for (auto p = log.find(line + "\n"); p != std::string::npos; p = log.find(line + "\n", p + 1)) ++n;
  return n;
}

// The layer runs only where the first scene places it.
void expect_the_layer_is_placed() {
  std::ifstream in(std::string(PELLIMOR_SOURCE_ASSETS) + "/scenes/startup_scene.json");
  // The extra parentheses around the first iterator keep this line from being parsed as a function
  // declaration.
  const std::string scene((std::istreambuf_iterator<char>(in)), {});
  ASSERT_NE(scene.find("\"gameobjects/mobile/ad_root\""), std::string::npos)
      << "the first scene (startup_scene) must hold an instance of gameobjects/mobile/ad_root";
}

TEST(adverts_run, an_interstitial_over_the_menu_closes_and_play_goes_on) {
  // A fatal assertion only leaves the helper it stands in, so this wrapper is needed to stop the
  // test as well.
  ASSERT_NO_FATAL_FAILURE(expect_the_layer_is_placed());
  // At 0.05 s a frame, 420 frames are 21 s. The first timed interstitial, at 12 s, takes 240
  // frames and fits in the run, while an interval of 100 s leaves no room for a second timed one.
  auto r = run("--ad-channel vivo --ad-interstitial-timer 12,100 --frames 420 --quit-on-scene level_intro_outro_scene "
               "--input-script " PELLIMOR_TEST_DATA "/interstitial_on_the_menu.json");
  // The whole log goes into the failure message, because the run's data directory is already gone
  // by now.
  ASSERT_EQ(r.exit_code, 0) << r.log;
  const auto menu = at(r.log, "scene: main_menu_scene");
  const auto shown = at(r.log, "[info] ads: interstitial");
  const auto closed = at(r.log, "[info] ads: interstitial closed");
  const auto story = at(r.log, "scene: level_intro_outro_scene");
  ASSERT_NE(menu, std::string::npos) << r.log;
  ASSERT_NE(shown, std::string::npos) << r.log;
  ASSERT_NE(closed, std::string::npos) << r.log;
  ASSERT_NE(story, std::string::npos) << "play went on after the advert: " << r.log;
  EXPECT_LT(menu, shown);
  EXPECT_LT(shown, closed);
  EXPECT_LT(closed, story) << "the tap on new game under the advert did nothing";
  // The new-game tap asks for an interstitial and the treasure-box offer itself.
  EXPECT_EQ(lines(r.log, "[info] ads: interstitial"), 2) << r.log;
  EXPECT_EQ(lines(r.log, "[info] ads: treasure_box"), 1) << r.log;
}

TEST(adverts_run, with_no_ads_the_same_run_shows_no_advert) {
  auto r = run("--no-ads --ad-interstitial-timer 12,100 --frames 420 --quit-on-scene level_intro_outro_scene "
               "--input-script " PELLIMOR_TEST_DATA "/interstitial_on_the_menu.json");
  ASSERT_EQ(r.exit_code, 0) << r.log;
  EXPECT_EQ(at(r.log, "[info] ads: interstitial"), std::string::npos) << r.log;
  EXPECT_EQ(at(r.log, "[info] ads: treasure_box"), std::string::npos) << r.log;
  // The story scene must still be reached; otherwise a run that stopped early would pass merely
  // because it logged no advert.
  EXPECT_NE(at(r.log, "scene: level_intro_outro_scene"), std::string::npos) << "the first new-game tap starts it";
}

}  // namespace
