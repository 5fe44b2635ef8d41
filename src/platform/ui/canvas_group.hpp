#pragma once
// Fades and locks a whole subtree: its alpha multiplies every graphic below it, and it can
// make the subtree ignore pointers or stop its buttons and sliders from reacting.
#include "platform/scene/component.hpp"

namespace engine {
class scene_object;
}

namespace engine::ui {

class canvas_group : public component {
 public:
  float m_alpha = 1.0f;
  bool m_interactable = true;
  bool m_blocks_raycasts = true;
  bool m_ignore_parent_groups = false;

  float alpha() const { return m_alpha; }
  void set_alpha(float a) { m_alpha = a; }

  // Whether the groups over an object (itself included) let its controls react.
  static bool allows_interaction(const scene_object& o);
};

}  // namespace engine::ui
