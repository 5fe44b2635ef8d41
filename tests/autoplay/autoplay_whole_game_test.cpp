// The whole game in one run of the real binary under the autopilot: headless, without drawing,
// at a fixed frame time and seed, from a fresh data folder and the first scene. It taps through
// the logo, the exterior and the menu's New Game, every dialogue and intro, plays all fifteen
// gameplay steps with their scan results, and watches the ending until the main menu loads
// again. The record then has every level played and the scan record holds every kind the
// levels' descriptions place.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "autoplay/autoplay_run.hpp"
#include "frame/help_lib.hpp"
#include "frame/kinds.hpp"
#include "frame/level_sequence.hpp"
#include "levels/level_expansion.hpp"
#include "platform/io/resources.hpp"
#include "platform/scene/scene_loader.hpp"

namespace {

using nlohmann::json;
namespace help_lib = pellimor::help_lib;
using pellimor::thing_type;

constexpr int c_game_frame_budget = 160000;  // the whole game takes about 115000 frames (63 min of play)

std::vector<std::string> gameplay_steps() {
  std::vector<std::string> out;
  for (const auto& entry : help_lib::level_sequence())
    if (!entry.gameplay_scene.empty()) out.push_back(entry.gameplay_scene);
  return out;
}

// The kinds a step's description puts in it: its things and its named places.
std::set<thing_type> placed_kinds(const std::string& scene) {
  std::set<thing_type> out;
  const auto text = engine::resources::load_text("scenes/" + scene);
  if (!text) return out;
  const json expanded = pellimor::level_expansion::generate(json::parse(*text), "scenes/" + scene + ".json");
  for (const auto& o : expanded["objects"]) {
    thing_type t = thing_type::none;
    for (const auto& c : engine::expand_template_instance(o, "scenes/" + scene + ".json").value("components", json::array()))
      if (c.contains("m_kind")) t = pellimor::kind_named(c["m_kind"].get<std::string>());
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

  autoplay_run::run run("whole_game");
  const auto started = std::chrono::steady_clock::now();
  const auto r = run.play_new_game("main_menu_scene:2", c_game_frame_budget);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  const std::string& out = r.log;
  ASSERT_EQ(r.exit_code, 0) << out.substr(out.size() > 20000 ? out.size() - 20000 : 0);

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
  for (const auto& step : r.steps) {
    played.push_back(step.scene);
    frames += step.frames;
  }
  EXPECT_EQ(played, gameplay_steps());

  const auto& progress = r.progress;
  ASSERT_FALSE(progress.is_discarded());
  EXPECT_EQ(progress["seq"], static_cast<int>(help_lib::level_sequence().size()) - 1) << "the final scene stays the place";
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
}

}  // namespace
