#pragma once
// Loads scenes by name or by list position, alone or added to the loaded ones. A load takes
// effect at the end of the frame in which it was asked for.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class scene;

enum class load_scene_mode { single, additive };

struct scene_load_operation {
  std::string name;
  bool is_done = false;
};

namespace scene_manager {

// The scene list ("scenes/scene_list.json"): the order of build indices.
const std::vector<std::string>& scene_list();
// Why the list is empty: where the game looked for it, for the one line that ends the run.
std::string no_scenes_reason();
void set_scene_list(std::vector<std::string> names);
bool scene_exists(const std::string& name);
int build_index_of(const std::string& name);

std::shared_ptr<scene_load_operation> load_scene(const std::string& name,
                                                 load_scene_mode mode = load_scene_mode::single);
std::shared_ptr<scene_load_operation> load_scene(int build_index, load_scene_mode mode = load_scene_mode::single);
// Loads at once (start-up and tests); a missing scene is a data error.
scene& load_scene_now(const std::string& name, load_scene_mode mode = load_scene_mode::single);
void unload_scene(const std::string& name);

// Loaded scenes, not counting the one that keeps objects across loads.
int scene_count();
scene* get_active_scene();
scene* get_scene_at(int index);
scene* get_scene_by_name(const std::string& name);

// Called after every scene load with the scene's name.
void add_loaded_listener(std::function<void(const std::string&)> fn);
// Applies the loads asked for this frame; the world calls it at the end of each frame.
void process_pending();
void reset();

}  // namespace scene_manager
}  // namespace engine
