/*
 * Walks the transform tree to list descendants or find one by name, and formats vectors as text.
 * collect and search do the recursion and leave out the node they start from; the public functions
 * add the special cases. The pointers returned are the tree's own nodes, not copies.
 */
#include "mobile/scene_tree_helpers.hpp"

#include "platform/core/number_text.hpp"

namespace pellimor {

namespace {

// Each child goes in before its own subtree: for A with children A1 and A2, followed by B, the
// result is A, A1, A2, B.
void collect(const engine::transform& t, std::vector<engine::transform*>& out) {
  for (auto* c : t.children()) {
    out.push_back(c);
    collect(*c, out);
  }
}

engine::transform* search(const engine::transform& t, const std::string& name) {
  for (auto* c : t.children()) {
    // A child's whole subtree is searched before its next sibling, so a deep match under the first
    // child wins over a second child of that name.
    if (c->game_object().name() == name) return c;
    if (auto* found = search(*c, name)) return found;
  }
  return nullptr;
}

// The shortest text that reads back as the same float ("1.5", "0", "-3.25").
std::string number(float v) { return engine::shortest_text(v); }

}  // namespace

std::vector<engine::transform*> scene_tree_helpers::children(const engine::transform& parent) {
  return parent.children();
}

std::vector<engine::scene_object*> scene_tree_helpers::child_objects(const engine::transform& parent) {
  std::vector<engine::scene_object*> out;
  for (auto* c : parent.children()) out.push_back(&c->game_object());
  return out;
}

std::vector<engine::transform*> scene_tree_helpers::descendants(const engine::transform& parent) {
  std::vector<engine::transform*> out;
  collect(parent, out);
  return out;
}

bool scene_tree_helpers::has_descendant(const engine::transform& parent, const std::string& name) {
  return search(parent, name) != nullptr;
}

engine::transform* scene_tree_helpers::find_descendant(const engine::transform& parent, const std::string& name) {
  // An empty name finds nothing here, whereas has_descendant hands it to search, where it matches
  // an object with an empty name.
  if (name.empty()) return nullptr;
  // Gives direct children precedence. With A holding an X, followed by a direct child X, search
  // alone would return the one inside A.
  if (auto* direct = parent.find(name)) return direct;
  return search(parent, name);
}

std::string scene_tree_helpers::to_text(const engine::vec2& v) { return "x : " + number(v.x) + "  y : " + number(v.y); }

std::string scene_tree_helpers::to_text(const engine::vec3& v) {
  return "x : " + number(v.x) + "  y : " + number(v.y) + "  z : " + number(v.z);
}

}  // namespace pellimor
