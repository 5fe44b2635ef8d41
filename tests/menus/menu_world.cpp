/*
 * Builds the JSON for small menu scenes, reads back saved options and supplies placeholder scenes
 * through a temporary resource root.
 */
#include "menu_world.hpp"

#include <fstream>
#include <sstream>

#include "platform/io/resources.hpp"

namespace menus_test {

nlohmann::json base_objects() {
  return nlohmann::json::array({
      {{"name", "language_strings"}, {"components", {{{"type", "language_strings"}}}}},
      {{"name", "2d_camera"}, {"layer", 5}, {"components", {{{"type", "camera"}, {"m_orthographic", true}}}}},
      {{"name", "3d_camera"}, {"components", {{{"type", "camera"}}}}},
  });
}

nlohmann::json placed(const std::string& name, const std::string& file) {
  return {{"name", name}, {"template", "gameobjects/menus/" + file}};
}

nlohmann::json read_options_file(const engine::headless_world& w) {
  std::ifstream in(std::filesystem::path(w.data_dir()) / "options.json");
  // A missing file is a normal result, which tests use to show that nothing was saved; malformed
  // JSON throws from parse.
  if (!in) return nullptr;
  std::stringstream s;
  s << in.rdbuf();
  return nlohmann::json::parse(s.str());
}

tiny_scenes::tiny_scenes(const std::string& folder) : m_root(std::filesystem::path(folder) / "tiny_scene_assets") {
  std::filesystem::create_directories(m_root / "scenes");
  engine::resources::add_root_front(m_root);
}

// Takes out its own root and leaves the others in order, then clears the cache so that later tests
// don't get resources loaded from the tiny scenes.
tiny_scenes::~tiny_scenes() {
  auto roots = engine::resources::roots();
  std::erase(roots, m_root);
  engine::resources::set_roots(roots);
  engine::resources::clear_cache();
}

void tiny_scenes::add(const std::string& name) {
  // The temporary stream closes at the end of the statement, so the file is complete before
  // anything loads it.
  std::ofstream(m_root / "scenes" / (name + ".json")) << R"({"objects": [{"name": "placeholder"}]})";
}

}  // namespace menus_test
