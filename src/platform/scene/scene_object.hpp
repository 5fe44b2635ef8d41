/*
 * Ties a transform and a set of owned components into one object. Lookups scan the components in
 * the order they were attached, skip those waiting to be destroyed and match derived types as well
 * as exact ones. The wider searches repeat that lookup along the transform tree, down through
 * children or up through parents. Both ways of adding a component end in attach, which records the
 * owner and tells the world.
 */
#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/scene/component.hpp"
#include "platform/scene/transform.hpp"

namespace engine {

class scene;

// An object in a scene: a name, an active flag, a layer, a transform and components.
class scene_object {
 public:
  explicit scene_object(std::string name);
  // The transform refers back to its object and so do the components, so a copy would hold links
  // to the original.
  scene_object(const scene_object&) = delete;
  scene_object& operator=(const scene_object&) = delete;
  ~scene_object();

  const std::string& name() const { return m_name; }
  void set_name(std::string n) { m_name = std::move(n); }
  engine::transform& transform() { return m_transform; }
  const engine::transform& transform() const { return m_transform; }

  bool active_self() const { return m_active_self; }
  bool active_in_hierarchy() const;
  void set_active(bool value);

  int layer() const { return m_layer; }
  // Out-of-range layers are clamped, -3 to 0 and 40 to 31, whereas the scene loader rejects them.
  void set_layer(int layer) { m_layer = layer < 0 ? 0 : (layer > 31 ? 31 : layer); }
  const std::string& tag() const { return m_tag; }
  void set_tag(std::string t) { m_tag = std::move(t); }

  engine::scene* owner_scene() const { return m_scene; }
  bool is_destroyed() const { return m_destroy_pending; }

  // Adds a component; on an active object it is awoken and enabled at once.
  template <class T, class... Args> T* add_component(Args&&... args) {
    static_assert(std::is_base_of_v<component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    // Components added from code carry an empty type name; the other overload takes one from the
    // caller.
    attach(std::move(c), {});
    return raw;
  }
  component* add_component(std::unique_ptr<component> c, std::string type_name);

  template <class T> T* get_component() const {
    for (auto& c : m_components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_destroy_pending) return t;
    return nullptr;
  }
  template <class T> std::vector<T*> get_components() const {
    std::vector<T*> out;
    for (auto& c : m_components)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->m_destroy_pending) out.push_back(t);
    return out;
  }
  // Searches this object and its descendants depth first.
  template <class T> T* get_component_in_children(bool include_inactive = false) {
    // An inactive object ends the search of its whole subtree, because nothing below it can be
    // active in the hierarchy.
    if (!include_inactive && !active_in_hierarchy()) return nullptr;
    if (auto* t = get_component<T>()) return t;
    for (auto* child : m_transform.children())
      if (auto* t = child->game_object().get_component_in_children<T>(include_inactive)) return t;
    return nullptr;
  }
  template <class T> std::vector<T*> get_components_in_children(bool include_inactive = false) {
    std::vector<T*> out;
    collect_in_children<T>(out, include_inactive);
    return out;
  }
  template <class T> T* get_component_in_parent(bool include_inactive = false) {
    for (auto* t = &m_transform; t; t = t->parent()) {
      auto& o = t->game_object();
      // Skips this object but keeps climbing, since a parent can be active while its child is
      // switched off.
      if (!include_inactive && !o.active_in_hierarchy()) continue;
      if (auto* c = o.get_component<T>()) return c;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<component>>& components() const { return m_components; }

 private:
  friend class world;
  friend class component;
  // Appends to the caller's list, so results come out in depth-first order with an object's own
  // components ahead of its children's.
  template <class T> void collect_in_children(std::vector<T*>& out, bool include_inactive) {
    if (!include_inactive && !active_in_hierarchy()) return;
    for (auto* t : get_components<T>()) out.push_back(t);
    for (auto* child : m_transform.children())
      child->game_object().collect_in_children<T>(out, include_inactive);
  }
  void attach(std::unique_ptr<component> c, std::string type_name);

  std::string m_name;
  std::string m_tag;
  engine::transform m_transform;
  // Declared after the transform, so the components are destroyed first, while the transform still
  // exists.
  std::vector<std::unique_ptr<component>> m_components;
  engine::scene* m_scene = nullptr;
  int m_layer = 0;
  // This object's own flag only; a parent that is switched off does not change it.
  bool m_active_self = true;
  bool m_destroy_pending = false;
  bool m_awoken = false;  // activation processed at least once
};

// Defined here because it needs the complete scene_object type.
template <class T> T* component::get_component() const { return m_object->get_component<T>(); }

}  // namespace engine
