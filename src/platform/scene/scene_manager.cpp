/*
 * Loads scenes by name or list position, either at once or at the end of the frame. load_scene
 * only queues a request; a hook on the world calls process_pending, which runs load_scene_now for
 * each and marks its operation done. All of this shares one state object holding the scene list,
 * the queue, the listeners and a countdown for returning freed memory.
 */
#include "platform/scene/scene_manager.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/log.hpp"
#include "platform/core/memory.hpp"
#include "platform/io/resources.hpp"
#include "platform/scene/data_error.hpp"
#include "platform/scene/scene_loader.hpp"
#include "platform/scene/world.hpp"

namespace engine::scene_manager {
namespace {
constexpr int trim_delay_frames = 4;
struct request {
  std::string name;
  load_scene_mode mode;
  std::shared_ptr<scene_load_operation> op;
};
struct state {
  std::vector<std::string> list;
  bool list_loaded = false;
  std::vector<request> pending;
  std::vector<std::function<void(const std::string&)>> listeners;
  bool hooked = false;
  int frames_to_trim = 0;
};
state& st() {
  static state s;
  return s;
}
// Adds the hook once only; a second one would run the countdown twice per frame.
void ensure_hook() {
  if (st().hooked) return;
  st().hooked = true;
  world::instance().add_end_of_frame_hook([] {
    // Counted down before pending loads run, so a load made in this hook starts counting on the
    // next frame: 4 becomes 3, 2, 1, then 0, when the heap is released.
    if (st().frames_to_trim > 0 && --st().frames_to_trim == 0) memory::release_free_heap();
    process_pending();
  });
}
}  // namespace

const std::vector<std::string>& scene_list() {
  auto& s = st();
  if (!s.list_loaded) {
    // Set before reading, so a missing list file is looked for once and the list then stays empty.
    s.list_loaded = true;
    auto j = resources::load_json("scenes/scene_list");
    if (!j) return s.list;
    if (!j->is_object() || !j->contains("scenes") || !(*j)["scenes"].is_array())
      throw data_error("scenes/scene_list.json: needs a \"scenes\" array of names");
    for (auto& n : (*j)["scenes"]) {
      if (!n.is_string()) throw data_error("scenes/scene_list.json: \"scenes\" holds something other than a name");
      s.list.push_back(n.get<std::string>());
    }
  }
  return s.list;
}

std::string no_scenes_reason() {
  // Nothing can start: where the game looked is what is wrong.
  std::string looked;
  for (const auto& root : resources::roots()) {
    // With an error_code, a folder that cannot be examined counts as missing and nothing is
    // thrown.
    std::error_code ec;
    looked += (looked.empty() ? "" : ", ") + root.string() + (std::filesystem::is_directory(root, ec) ? "" : " (no such folder)");
  }
  if (!resources::find_text("scenes/scene_list"))
    return "no scene list: scenes/scene_list.json is in none of the asset folders (" + looked + ")";
  return "scenes/scene_list.json lists no scenes (asset folders: " + looked + ")";
}

void set_scene_list(std::vector<std::string> names) {
  st().list = std::move(names);
  st().list_loaded = true;
}

bool scene_exists(const std::string& name) { return resources::exists("scenes/" + name, ".json"); }

// Gives -1 for a scene outside the list; such a scene can still be loaded by name.
int build_index_of(const std::string& name) {
  const auto& l = scene_list();
  auto it = std::find(l.begin(), l.end(), name);
  return it == l.end() ? -1 : static_cast<int>(it - l.begin());
}

// The name is not checked here: a scene that does not exist throws only when the queue is
// processed.
std::shared_ptr<scene_load_operation> load_scene(const std::string& name, load_scene_mode mode) {
  ensure_hook();
  auto op = std::make_shared<scene_load_operation>();
  op->name = name;
  st().pending.push_back({name, mode, op});
  return op;
}

std::shared_ptr<scene_load_operation> load_scene(int build_index, load_scene_mode mode) {
  const auto& l = scene_list();
  // Unlike an unknown name, a bad position throws at once; with three scenes, 0 to 2 are accepted.
  if (build_index < 0 || build_index >= static_cast<int>(l.size()))
    throw data_error("scene list: no scene at position " + std::to_string(build_index));
  return load_scene(l[static_cast<std::size_t>(build_index)], mode);
}

namespace {
scene& build_now(const std::string& name, load_scene_mode mode) {
  ensure_hook();
  auto file = resources::find("scenes/" + name, ".json");
  if (!file) throw data_error("scene \"" + name + "\" not found (scenes/" + name + ".json)");
  // The file is found and read before anything is unloaded, so a missing file leaves the current
  // scenes in place.
  auto found = resources::load_json("scenes/" + name);
  if (!found) throw data_error(file->string() + ": cannot be read");
  nlohmann::json doc = std::move(*found);
  auto& w = world::instance();
  if (mode == load_scene_mode::single) {
    for (auto* s : w.loaded_scenes()) w.unload_scene(*s);
  }
  scene& s = w.create_scene(name, build_index_of(name));
  // Made active before building, so code that runs during the build already sees the new scene as
  // the active one.
  if (mode == load_scene_mode::single) w.set_active_scene(&s);
  build_scene(s, doc, file->string());
  // Iterates over a copy, because a listener that adds another would otherwise invalidate the
  // loop.
  auto listeners = st().listeners;
  for (auto& l : listeners) l(name);
  return s;
}
}  // namespace

scene& load_scene_now(const std::string& name, load_scene_mode mode) {
  scene& s = build_now(name, mode);
  // What the old scenes and the new one's file freed stays with the allocator otherwise. The GL
  // driver lets go of the old scene's textures and buffers only once the frames that drew them
  // are done, so the heap is handed back a second time a few frames on.
  if (mode == load_scene_mode::single) {
    memory::release_free_heap();
    st().frames_to_trim = trim_delay_frames;
  }
  return s;
}

void unload_scene(const std::string& name) {
  if (auto* s = get_scene_by_name(name)) world::instance().unload_scene(*s);
}

int scene_count() { return static_cast<int>(world::instance().loaded_scenes().size()); }
scene* get_active_scene() { return world::instance().active_scene(); }
scene* get_scene_at(int index) {
  auto l = world::instance().loaded_scenes();
  if (index < 0 || index >= static_cast<int>(l.size())) return nullptr;
  return l[static_cast<std::size_t>(index)];
}
scene* get_scene_by_name(const std::string& name) {
  for (auto* s : world::instance().loaded_scenes())
    if (s->name() == name) return s;
  return nullptr;
}

void add_loaded_listener(std::function<void(const std::string&)> fn) { st().listeners.push_back(std::move(fn)); }

void process_pending() {
  // The queue is taken out first, so a load requested while these run waits for the next call.
  auto pending = std::move(st().pending);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly.
  st().pending.clear();
  for (auto& r : pending) {
    load_scene_now(r.name, r.mode);
    r.op->is_done = true;
  }
}

// Drops requests not yet started; the scene list, listeners and hook stay.
void reset() { st().pending.clear(); }

}  // namespace engine::scene_manager
