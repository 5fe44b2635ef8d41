#pragma once
// A headless level-like scene with the menus placed from their templates, for the menu tests.
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/app/headless_world.hpp"

namespace menus_test {

// Objects every menu scene has: options holder, language tables and the 2D camera.
nlohmann::json base_objects();
// {"name": name, "template": "gameobjects/menus/<file>"}
nlohmann::json placed(const std::string& name, const std::string& file);

// Reads the options file the game wrote into the world's data folder; null when absent.
nlohmann::json read_options_file(const engine::headless_world& w);

// A resource root of the test's own with tiny scenes to load, put in front of the others.
class tiny_scenes {
 public:
  explicit tiny_scenes(const std::string& folder);
  ~tiny_scenes();
  void add(const std::string& name);

 private:
  std::filesystem::path m_root;
};

}  // namespace menus_test
