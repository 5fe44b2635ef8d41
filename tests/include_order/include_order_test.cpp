// The include order of the code: the engine (platform/) at the bottom, then the game's folders
// in the order the build lists them; a file may include its own folder and the ones below it.
// The exceptions that exist today are listed here, so a new back-edge fails and a fixed one
// must leave the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// "frame/level_controller.cpp" includes "menus/pause_ui.hpp".
using include_edge = std::pair<std::string, std::string>;

struct order_report {
  std::vector<include_edge> back_edges;     // against the order and not listed
  std::vector<include_edge> stale_entries;  // listed but no longer in the code
};

std::vector<std::string> split_layers(const std::string& list) {
  std::vector<std::string> out{"platform"};
  std::stringstream in(list);
  for (std::string part; std::getline(in, part, ',');)
    if (!part.empty()) out.push_back(part);
  return out;
}

// Reads every source file below src_root; a file's layer is its first folder.
order_report check_order(const fs::path& src_root, const std::vector<std::string>& layers,
                         const std::set<include_edge>& exceptions) {
  auto rank = [&](const std::string& folder) {
    auto it = std::find(layers.begin(), layers.end(), folder);
    return it == layers.end() ? -1 : static_cast<int>(it - layers.begin());
  };
  static const std::regex include_line(R"(^\s*#\s*include\s*"([^"/]+)/([^"]+)\")");
  order_report report;
  std::set<include_edge> seen;
  for (const auto& entry : fs::recursive_directory_iterator(src_root)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".hpp")) continue;
    const std::string file = fs::relative(entry.path(), src_root).generic_string();
    const auto slash = file.find('/');
    if (slash == std::string::npos) continue;  // main.cpp sits above every layer
    const int own = rank(file.substr(0, slash));
    if (own < 0) continue;
    std::ifstream in(entry.path());
    for (std::string line; std::getline(in, line);) {
      std::smatch m;
      if (!std::regex_search(line, m, include_line)) continue;
      const int used = rank(m[1].str());
      if (used <= own) continue;
      include_edge edge{file, m[1].str() + "/" + m[2].str()};
      seen.insert(edge);
      if (!exceptions.count(edge)) report.back_edges.push_back(edge);
    }
  }
  for (const auto& e : exceptions)
    if (!seen.count(e)) report.stale_entries.push_back(e);
  std::sort(report.back_edges.begin(), report.back_edges.end());
  return report;
}

std::string describe(const std::vector<include_edge>& edges) {
  std::string out;
  for (const auto& [from, to] : edges) out += "  " + from + " includes " + to + "\n";
  return out;
}

// The level controller and the start-up and colon controllers sit in frame/ but drive the
// menus, the instruments and the camera; the colon is a thing; the scanner opens the scan
// result screen.
const std::set<include_edge> known_exceptions = {
    {"colon/blood_fountain.hpp", "things/thing.hpp"},
    {"colon/blood_fountain_instancer.cpp", "things/thing.hpp"},
    {"colon/colon.hpp", "things/thing.hpp"},
    {"colon/colon_showcase.cpp", "things/thing.hpp"},
    {"frame/colon_ext_blood_splat_soundfx.cpp", "settings/help_lib_settings.hpp"},
    {"frame/colon_ext_controller.cpp", "settings/PSX_Dither_ImageEffect.hpp"},
    {"frame/colon_ext_controller.cpp", "settings/game_options.hpp"},
    {"frame/colon_ext_controller.cpp", "settings/help_lib_settings.hpp"},
    {"frame/level_controller.cpp", "audio/music_player.hpp"},
    {"frame/level_controller.cpp", "instruments/crosshair_ui.hpp"},
    {"frame/level_controller.cpp", "instruments/instrument.hpp"},
    {"frame/level_controller.cpp", "instruments/weapon_desc_ui.hpp"},
    {"frame/level_controller.cpp", "instruments/weapon_text_ui.hpp"},
    {"frame/level_controller.cpp", "menus/fade_from_black_graphic.hpp"},
    {"frame/level_controller.cpp", "menus/fade_to_black_graphic.hpp"},
    {"frame/level_controller.cpp", "menus/gamepad_connection_checker.hpp"},
    {"frame/level_controller.cpp", "menus/menu_input.hpp"},
    {"frame/level_controller.cpp", "menus/options_ui.hpp"},
    {"frame/level_controller.cpp", "menus/pause_ui.hpp"},
    {"frame/level_controller.cpp", "menus/tutorial_ui_manager.hpp"},
    {"frame/level_controller.cpp", "view/gameplay_camera.hpp"},
    {"frame/startup_controller.cpp", "settings/game_options.hpp"},
    {"instruments/scanner.cpp", "story/scan_result_controller.hpp"},
    {"instruments/scanner.cpp", "story/scan_result_ui.hpp"},
};

TEST(include_order, every_include_follows_the_order_but_the_listed_exceptions) {
  const fs::path src = fs::path(PELLIMOR_SOURCE_ASSETS).parent_path() / "src";
  const order_report r = check_order(src, split_layers(PELLIMOR_LAYERS), known_exceptions);
  EXPECT_TRUE(r.back_edges.empty()) << "includes against the layer order:\n" << describe(r.back_edges);
  EXPECT_TRUE(r.stale_entries.empty()) << "listed exceptions that are gone (remove them):\n"
                                       << describe(r.stale_entries);
}

TEST(include_order, a_new_back_edge_and_a_stale_exception_are_reported) {
  const std::set<include_edge> listed = {{"frame/lower.hpp", "menus/listed.hpp"},
                                         {"frame/gone.cpp", "menus/upper.hpp"}};
  const order_report r =
      check_order(fs::path(PELLIMOR_TEST_DATA) / "back_edge/src", split_layers("frame,menus"), listed);
  const std::vector<include_edge> back = {{"frame/reaching.hpp", "menus/upper.hpp"},
                                          {"platform/core/base.hpp", "frame/lower.hpp"}};
  EXPECT_EQ(r.back_edges, back);
  const std::vector<include_edge> stale = {{"frame/gone.cpp", "menus/upper.hpp"}};
  EXPECT_EQ(r.stale_entries, stale);
}

}  // namespace
