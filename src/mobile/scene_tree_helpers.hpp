#pragma once
// Scene-tree helpers kept for the port layer.
#include <string>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/transform.hpp"

namespace pellimor {

class scene_tree_helpers {
 public:
  // The direct children, in order.
  static std::vector<engine::transform*> children(const engine::transform& parent);
  static std::vector<engine::scene_object*> child_objects(const engine::transform& parent);
  // Every descendant, depth first, without the parent.
  static std::vector<engine::transform*> descendants(const engine::transform& parent);
  static bool has_descendant(const engine::transform& parent, const std::string& name);
  // A direct lookup under the parent first, then depth first through the children in order.
  static engine::transform* find_descendant(const engine::transform& parent, const std::string& name);
  // The match's T, added when it has none; nullptr when nothing matches.
  template <class T> static T* find_descendant(const engine::transform& parent, const std::string& name) {
    engine::transform* t = find_descendant(parent, name);
    if (!t) return nullptr;
    if (T* c = t->game_object().get_component<T>()) return c;
    return t->game_object().add_component<T>();
  }
  // "x : {0}  y : {1}" and "x : {0}  y : {1}  z : {2}".
  static std::string to_text(const engine::vec2& v);
  static std::string to_text(const engine::vec3& v);
};

}  // namespace pellimor
