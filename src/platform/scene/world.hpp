#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/routine.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/scene_object.hpp"

namespace engine {

// Owns every scene object and scene, and runs the life cycle of their components.
class world {
 public:
  static world& instance();

  // Objects are created in the given scene, or the active scene when none is given.
  scene_object& create_object(std::string name, scene* in_scene = nullptr);
  // Deferred to the end of the frame (or to the end of the first frame after the delay).
  void destroy(scene_object& o, float delay = 0.0f);
  void destroy(component& c);
  void destroy_immediate(scene_object& o);
  // Keeps a root object alive across single scene loads.
  void dont_destroy_on_load(scene_object& o);

  scene& create_scene(std::string name, int build_index);
  void unload_scene(scene& s);
  scene* active_scene() const { return m_active; }
  void set_active_scene(scene* s) { m_active = s; }
  // Loaded scenes in load order, without the persistent one.
  std::vector<scene*> loaded_scenes() const;
  scene& persistent_scene();

  // "/a/b" from the roots of every loaded scene (persistent last); inactive objects included.
  scene_object* find(std::string_view path) const;
  void for_each_object(const std::function<void(scene_object&)>& fn, bool include_inactive) const;
  template <class T> T* find_object_of_type(bool include_inactive = false) const {
    T* found = nullptr;
    for_each_object_until([&](scene_object& o) { return (found = o.get_component<T>()) != nullptr; },
                          include_inactive);
    return found;
  }
  template <class T> std::vector<T*> find_objects_of_type(bool include_inactive = false) const {
    std::vector<T*> out;
    for_each_object([&](scene_object& o) {
      for (auto* c : o.get_components<T>()) out.push_back(c);
    }, include_inactive);
    return out;
  }

  // Objects created between begin and end are awoken together at the end, in hierarchy order,
  // after their references have been resolved.
  void begin_batch();
  void end_batch();

  // Frame phases, called by the main loop in this order.
  void run_pending_starts();
  void run_fixed_update();
  void run_update();
  void run_routines();
  void run_late_update();
  void end_of_frame();
  // Marks the hierarchy changed (sibling order, parenting done outside the world).
  void touch() { ++m_version; }
  // Called at the end of every frame after destruction (scene loads register here).
  void add_end_of_frame_hook(std::function<void()> hook) { m_end_hooks.push_back(std::move(hook)); }

  routine_scheduler& routines() { return m_routines; }
  std::size_t object_count() const { return m_objects.size(); }
  // True while a scene is being unloaded or the world reset: objects go without the game's
  // notice (no trigger exits for what disappears with them).
  bool is_unloading() const { return m_unloading > 0; }
  // Destroys everything; the next test or run starts from nothing.
  void reset();

  // Used by scene_object and transform.
  void attached(component& c);
  void set_active(scene_object& o, bool value);
  void set_enabled(component& c, bool value);
  void reparent(scene_object& child, scene_object* new_parent);
  std::vector<transform*>& roots_of(scene_object& o);

 private:
  world() = default;
  void for_each_object_until(const std::function<bool(scene_object&)>& fn, bool include_inactive) const;
  void awake_tree(scene_object& o);
  void awake_component(component& c);
  void disable_tree(scene_object& o);
  void collect_active(std::vector<component*>& out) const;
  void destroy_now(scene_object& o);
  void destroy_component_now(component& c);
  void mark_destroy(scene_object& o);
  void move_to_scene(scene_object& o, scene* s);

  std::unordered_map<scene_object*, std::unique_ptr<scene_object>> m_objects;
  std::vector<std::unique_ptr<scene>> m_scenes;  // loaded, in order
  std::unique_ptr<scene> m_persistent;
  scene* m_active = nullptr;
  std::vector<component*> m_pending_start;
  std::vector<scene_object*> m_destroy_queue;
  std::vector<std::pair<scene_object*, double>> m_delayed_destroy;
  std::vector<component*> m_component_destroy_queue;
  std::vector<std::vector<scene_object*>> m_batches;
  std::vector<std::function<void()>> m_end_hooks;
  std::vector<component*> m_active_list;  // enabled, started components in hierarchy order
  std::vector<component*> m_phase_list;   // the copy a phase walks while the list may change
  std::uint64_t m_version = 1;
  mutable std::uint64_t m_collected_version = 0;
  routine_scheduler m_routines;
  int m_unloading = 0;
};

// Shorthands in the game's words.
scene_object* find_object(std::string_view path);
void destroy(scene_object& o, float delay = 0.0f);
void destroy(component& c);

}  // namespace engine
