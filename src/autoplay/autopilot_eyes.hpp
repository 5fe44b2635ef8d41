#pragma once
// What the autopilot sees of a gameplay step: the view, the things that have come into view
// ahead of it (within reach and not hidden by the wall) with their kinds and where they are,
// which of them lie loose, which drift away, and the prompts on the screen. It remembers what
// it has seen for the rest of the step, as a player would.
#include <deque>
#include <unordered_map>
#include <vector>

#include "frame/thing_type.hpp"
#include "platform/core/math.hpp"

namespace engine::ui {
class button;
}

namespace pellimor {

class thing;

class autopilot_eyes {
 public:
  // How far ahead and how wide the autopilot looks for things.
  static constexpr float c_sight = 5.5f;  // the longest instrument ray
  static constexpr float c_cone_degrees = 70.0f;

  struct seen {
    thing* t = nullptr;
    thing_type kind = thing_type::none;
    engine::vec3 first_position{0.0f};
    engine::vec3 position{0.0f};  // where to aim: the middle of its collider
    engine::vec3 last_position{0.0f};
    float speed = 0.0f;           // units per second, smoothed
    float radius = 0.1f;          // rough size, for aiming
    float seen_at = 0.0f;
    bool active = true;
    bool torn_loose = false;      // moved off its place on the wall
    // Until then its moves say nothing (the wall it sits in is being pulled and snaps back).
    float ignore_moves_until = -1.0f;
  };

  void forget();
  // Looks at the step this frame from the view at `eye` facing `forward`.
  void look(const engine::vec3& eye, const engine::vec3& forward);
  std::vector<seen*> things();
  seen* find(thing* t);
  // Whether the line from the eye to a point is clear of the wall and of other things.
  static bool clear_line(const engine::vec3& eye, const engine::vec3& point, const thing* target);
  // A button's centre in window pixels when a tap there would reach it (active, interactable,
  // drawn and not covered by anything else), else false.
  static bool tap_point(const engine::ui::button& b, engine::vec2& window_point);
  // The thing the instruments aim at within `reach` from the endoscope's own view (with the aim
  // assist), if any; eye and forward are the view's as the autopilot saw it this frame.
  static thing* under_crosshair(const engine::vec3& eye, const engine::vec3& forward, float reach);
  // Loose: a kind that lies loose from the start, a piece blown off something, or a thing
  // that has moved off its place on the wall.
  static bool is_loose(const seen& s);

  // Prompts: a panel waiting for a tap to continue.
  static bool continue_prompt_shown();
  // The step is playing: faded in and not yet fading out.
  static bool step_playing();
  static bool step_ending();

 private:
  // In the order they were seen, so that every run decides alike.
  std::deque<seen> m_seen;
  // Where each thing's record sits in m_seen.
  std::unordered_map<thing*, std::size_t> m_index;
  // Game time (s) of the last look, to measure the things' speeds; -1 before the first.
  float m_last_time = -1.0f;
};

}  // namespace pellimor
