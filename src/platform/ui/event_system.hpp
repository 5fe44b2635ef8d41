#pragma once
// Delivers pointer events to interface elements at the start of every frame, before the
// fixed steps and update: the mouse's left button (pointer id -1) and every finger on its own,
// each keeping the element it pressed, like a phone's event system. The element hit is the
// topmost raycast-target graphic under the pointer (overlay canvases over camera canvases,
// then sort order, then hierarchy order); events go to the nearest handler at or above it.
// It also lays out every canvas at the start of the frame, so element transforms are current
// when components first run.
#include <map>
#include <unordered_set>
#include <vector>

#include "platform/app/subsystem.hpp"
#include "platform/ui/pointer_event_data.hpp"

namespace engine {
class scene_object;
}

namespace engine::ui {

class canvas;
class graphic;

struct raycast_hit {
  graphic* target = nullptr;
  canvas* root = nullptr;
  vec2 target_point{0.0f};  // the pointer on the canvas's target, pixels
};

class event_system : public subsystem {
 public:
  // Window pixels the pointer must travel before a drag begins.
  static constexpr float drag_threshold = 10.0f;

  void begin_frame() override;
  // After the frame's destruction: elements that are gone are forgotten.
  void end_frame() override;
  void shutdown() override;

  // Every raycast target under a window point, the topmost first.
  static std::vector<raycast_hit> raycast_all(vec2 window_point);
  // The element a pointer is over, as of this frame (nullptr if none or unknown pointer).
  static scene_object* hovered(int pointer_id);
  // The element that took a pointer's press, while it is held.
  static scene_object* pressed(int pointer_id);

 private:
  struct pointer {
    bool known = false;
    bool down = false;
    bool dragging = false;
    vec2 last{0.0f};
    scene_object* hover = nullptr;
    scene_object* press = nullptr;
    scene_object* raw_press = nullptr;
    scene_object* drag = nullptr;
    pointer_event_data data;
  };
  void process(int id, pointer& p, vec2 position, bool pressed, bool released, bool finger);
  void set_hover(pointer& p, scene_object* over);
  void forget_dead();
  void collect_alive();

  std::map<int, pointer> m_pointers;
  std::unordered_set<const scene_object*> m_alive;
};

}  // namespace engine::ui
