#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// The command line of a run.
struct launch_options {
  std::string scene;              // empty: the first scene of the list
  long long frames = -1;          // -1: until quit
  double fixed_frame_time = 0.0;  // 0: real time
  std::string input_script;
  std::string record_input;
  std::optional<std::uint64_t> seed;
  std::string data_dir;
  bool headless = false;
  bool no_render = false;
  std::string quit_on_scene;
  std::string screenshot;
  long long screenshot_frame = -1;
  int width = 1280;
  int height = 720;
  // Options declared by engine modules and the game ("--desktop-controls", "--ad-channel").
  std::map<std::string, std::string> extra;

  bool has(const std::string& name) const { return extra.count(name) != 0; }
  std::string value(const std::string& name, const std::string& fallback = {}) const {
    auto it = extra.find(name);
    return it == extra.end() ? fallback : it->second;
  }
};

struct option_declaration {
  std::string name;  // with the leading "--"
  bool takes_value;
  std::string help;
};
std::vector<option_declaration>& declared_options();
struct option_registration {
  option_registration(std::string name, bool takes_value, std::string help) {
    declared_options().push_back({std::move(name), takes_value, std::move(help)});
  }
};

// The options of the current run (defaults in tests).
const launch_options& current_launch();
void set_current_launch(const launch_options& o);

// Parses argv; on a bad option returns nullopt and fills the error.
std::optional<launch_options> parse_launch_options(const std::vector<std::string>& args, std::string& error,
                                                   bool& show_help);
std::string launch_help();

}  // namespace engine
