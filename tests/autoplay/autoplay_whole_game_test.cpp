// The whole game in one run of the real binary under the autopilot: headless, without drawing,
// at a fixed frame time and seed, from a fresh data folder and the first scene. It taps through
// the logo, the exterior and the menu's New Game, every dialogue and intro, plays all fifteen
// gameplay steps with their scan results, and watches the ending until the main menu loads
// again. The record then has every level played and the scan record holds every kind the
// levels' descriptions place.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "frame/help_lib.hpp"
#include "levels/level_expansion.hpp"
#include "platform/io/resources.hpp"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
namespace help_lib = pellimor::help_lib;
using pellimor::thing_type;

constexpr int c_frame_budget = 250000;  // about 2 h 20 min of play at 30 frames a second

std::vector<std::string> gameplay_steps() {
  std::vector<std::string> out;
  for (const auto& entry : help_lib::s_level_sequence)
    if (entry.size() == 3 && entry[0] == "level_base_scene") out.push_back(entry[1]);
  return out;
}

// The kinds a step's description puts in it: its things and its named places.
std::set<thing_type> placed_kinds(const std::string& scene) {
  std::set<thing_type> out;
  const auto text = engine::resources::load_text("scenes/" + scene);
  if (!text) return out;
  const json expanded = pellimor::level_expansion::generate(json::parse(*text), "scenes/" + scene + ".json");
  for (const auto& o : expanded["objects"]) {
    const auto t = help_lib::get_thing_type_from_string(o.value("name", std::string()));
    const bool shown = o.value("active", true);
    if (t != thing_type::none && t != thing_type::colon && shown) out.insert(t);
  }
  return out;
}

TEST(autoplay_whole_game, from_new_game_to_the_end_and_back_to_the_menu) {
  std::vector<std::string> missing;
  for (const auto& s : gameplay_steps())
    if (!engine::resources::load_text("scenes/" + s)) missing.push_back(s);
  if (!missing.empty()) {
    std::string list;
    for (const auto& s : missing) list += " " + s;
    GTEST_SKIP() << "steps not written yet:" << list;
  }

  const fs::path dir = fs::temp_directory_path() / ("pellimor_autoplay_whole_game_" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  const std::string cmd = std::string("SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null SDL_AUDIODRIVER=dummy ") +
                          PELLIMOR_BINARY + " --no-render --autoplay --fixed-frame-time 0.033 --seed 7 --no-ads" +
                          " --quit-on-scene main_menu_scene:2 --frames " + std::to_string(c_frame_budget) +
                          " --data-dir " + (dir / "data").string() + " > " + (dir / "log.txt").string() + " 2>&1";
  const auto started = std::chrono::steady_clock::now();
  const int status = std::system(cmd.c_str());
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::ifstream log_in(dir / "log.txt");
  const std::string out((std::istreambuf_iterator<char>(log_in)), {});
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out.substr(out.size() > 20000 ? out.size() - 20000 : 0);

  // The scenes in the order they loaded.
  std::vector<std::string> scenes;
  const std::regex scene_line(R"((?:^|\n)scene: (\S+))");
  for (std::sregex_iterator it(out.begin(), out.end(), scene_line), end; it != end; ++it) scenes.push_back((*it)[1].str());
  ASSERT_FALSE(scenes.empty());
  EXPECT_EQ(scenes.front(), "startup_scene");
  EXPECT_EQ(scenes.back(), "main_menu_scene") << "did not get back to the menu within the budget";
  ASSERT_GE(scenes.size(), 2u);
  EXPECT_EQ(scenes[scenes.size() - 2], "final_scene");

  long frames = 0;
  std::vector<std::string> played;
  const std::regex step_line(R"(autoplay: step (\S+): (\d+) frames, ([0-9.]+) s\n)");
  for (std::sregex_iterator it(out.begin(), out.end(), step_line), end; it != end; ++it) {
    played.push_back((*it)[1].str());
    frames += std::stol((*it)[2].str());
  }
  EXPECT_EQ(played, gameplay_steps());

  std::ifstream in(dir / "data" / "pdata.colon");
  const auto progress = json::parse(in, nullptr, false);
  ASSERT_FALSE(progress.is_discarded());
  EXPECT_EQ(progress["seq"], static_cast<int>(help_lib::s_level_sequence.size()) - 1) << "the final scene stays the place";
  int good = 0;
  for (int level = 0; level < 5; ++level) {
    const auto& prog = progress["prog" + std::to_string(level)];
    EXPECT_GT(prog[1].get<int>(), 0) << "level " << level + 1 << " was not played";
    const double share = 100.0 * prog[0].get<int>() / std::max(1, prog[1].get<int>());
    good += share > 71.0 ? 1 : 0;
    std::printf("level %d: %d of %d cleared (%.0f %%)\n", level + 1, prog[0].get<int>(), prog[1].get<int>(), share);
  }

  const auto& sa = progress["sa"];
  int scanned = 0;
  for (const auto& v : sa) scanned += v.get<int>() != 0 ? 1 : 0;
  std::set<thing_type> placed;
  for (const auto& s : gameplay_steps())
    for (auto t : placed_kinds(s)) placed.insert(t);
  for (auto t : placed) {
    const auto i = static_cast<std::size_t>(t);
    EXPECT_TRUE(i < sa.size() && sa[i].get<int>() != 0) << "kind " << static_cast<int>(t) << " is in a level but was never scanned";
  }

  std::smatch all;
  const std::regex all_line(R"(autoplay: (\d+) frames in all)");
  const long total_frames = std::regex_search(out, all, all_line) ? std::stol(all[1].str()) : -1;
  std::printf("whole game: %zu scenes, %ld frames (%ld in the steps), %.0f s wall clock, %d of 45 kinds scanned (%zu placed), "
              "%d good levels\n",
              scenes.size(), total_frames, frames, wall, scanned, placed.size(), good);
  RecordProperty("frames", std::to_string(total_frames));
  RecordProperty("gameplay_frames", std::to_string(frames));
  RecordProperty("wall_seconds", std::to_string(static_cast<int>(wall)));
  RecordProperty("kinds_scanned", std::to_string(scanned));
  fs::remove_all(dir);
}

}  // namespace
