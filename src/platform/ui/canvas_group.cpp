/*
 * Walks from an object to the root: an enabled non-interactable group refuses, and a level with a
 * group ignoring its parents ends the walk once fully checked.
 */
#include "platform/ui/canvas_group.hpp"

#include "platform/scene/scene_object.hpp"

namespace engine::ui {

bool canvas_group::allows_interaction(const scene_object& o) {
  for (const engine::transform* t = &o.transform(); t; t = t->parent()) {
    bool stop = false;
    for (auto* g : t->game_object().get_components<canvas_group>()) {
      if (!g->enabled()) continue;
      if (!g->m_interactable) return false;
      stop = stop || g->m_ignore_parent_groups;
    }
    if (stop) break;
  }
  return true;
}

}  // namespace engine::ui
