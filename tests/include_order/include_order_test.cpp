// The include order of the code: the engine (platform/) at the bottom, then the game's folders
// in the order the build lists them; a file may include its own folder and the ones below it.
// The exceptions are listed here, each with its reason, so a new back-edge fails and a fixed one
// must leave the list. The build's list of the folders each folder uses must name exactly the
// folders its code includes, since programs link by it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

// "flow/level_controller.cpp" includes "menus/pause_ui.hpp".
using include_edge = std::pair<std::string, std::string>;

struct order_report {
  std::vector<include_edge> back_edges;     // against the order and not listed
  std::vector<include_edge> stale_entries;  // listed but no longer in the code
  // The game folders each game folder includes, itself and the engine left out.
  std::map<std::string, std::set<std::string>> uses;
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
      if (used > 0 && used != own) report.uses[file.substr(0, slash)].insert(m[1].str());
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

// "frame=|settings=frame|audio=frame,settings": the build's uses lists, by folder.
std::map<std::string, std::set<std::string>> split_uses(const std::string& list) {
  std::map<std::string, std::set<std::string>> out;
  std::stringstream in(list);
  for (std::string entry; std::getline(in, entry, '|');) {
    const auto eq = entry.find('=');
    if (eq == std::string::npos) continue;
    auto& used = out[entry.substr(0, eq)];
    std::stringstream names(entry.substr(eq + 1));
    for (std::string name; std::getline(names, name, ',');)
      if (!name.empty()) used.insert(name);
  }
  return out;
}

std::string describe(const std::set<std::string>& folders) {
  std::string out;
  for (const auto& f : folders) out += (out.empty() ? "" : " ") + f;
  return "(" + out + ")";
}

std::string describe(const std::vector<include_edge>& edges) {
  std::string out;
  for (const auto& [from, to] : edges) out += "  " + from + " includes " + to + "\n";
  return out;
}

const std::set<include_edge> known_exceptions = {
    // The wall is a thing the instruments work on as on any other, so the colon derives from
    // the things' base; and the things ride, splat and wet the wall, so things/ stands above it.
    {"colon/colon.hpp", "things/thing.hpp"},
};

TEST(include_order, every_include_follows_the_order_but_the_listed_exceptions) {
  const fs::path src = fs::path(PELLIMOR_SOURCE_ASSETS).parent_path() / "src";
  const order_report r = check_order(src, split_layers(PELLIMOR_LAYERS), known_exceptions);
  EXPECT_TRUE(r.back_edges.empty()) << "includes against the layer order:\n" << describe(r.back_edges);
  EXPECT_TRUE(r.stale_entries.empty()) << "listed exceptions that are gone (remove them):\n"
                                       << describe(r.stale_entries);
}

TEST(include_order, each_folders_uses_list_names_the_folders_its_code_includes) {
  const fs::path src = fs::path(PELLIMOR_SOURCE_ASSETS).parent_path() / "src";
  const auto layers = split_layers(PELLIMOR_LAYERS);
  const order_report r = check_order(src, layers, known_exceptions);
  const auto listed = split_uses(PELLIMOR_LAYER_USES);
  for (std::size_t i = 1; i < layers.size(); ++i) {
    const std::string& folder = layers[i];
    const auto it = r.uses.find(folder);
    const std::set<std::string> code = it == r.uses.end() ? std::set<std::string>{} : it->second;
    const auto l = listed.find(folder);
    const std::set<std::string> list = l == listed.end() ? std::set<std::string>{} : l->second;
    EXPECT_EQ(code, list) << "uses_" << folder << " in CMakeLists.txt lists " << describe(list)
                          << "; its code includes " << describe(code);
  }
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
  // A folder's own files and the engine are not among what it uses.
  const std::map<std::string, std::set<std::string>> uses = {
      {"frame", {"menus"}}, {"menus", {"frame"}}, {"platform", {"frame"}}};
  EXPECT_EQ(r.uses, uses);
}

}  // namespace
