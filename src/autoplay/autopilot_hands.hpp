#pragma once
// The autopilot's hands on the desktop controls: keys held, the left mouse button (the fire
// button, and a tap on the screen to continue) and mouse movement to look. Each frame the
// autopilot says what it wants and apply() feeds the difference to the input state, as the
// devices would. Looking is closed-loop: the hands watch the view turn and learn how far a
// pixel of mouse movement turns it.
#include <set>
#include <string>

#include "platform/core/math.hpp"
#include "platform/input/input.hpp"

namespace pellimor {

class autopilot_hands {
 public:
  // Every key, button and movement let go, the learnt look rate kept.
  void reset();

  // What to do this frame (cleared after apply).
  void hold(engine::input::key k) { m_want_keys.insert(k); }
  // Down this frame, up the next.
  void tap(engine::input::key k) { m_tap_keys.insert(k); }
  void set_fire(bool held) { m_want_fire = held; }
  bool fire_held() const { return m_fire_down; }
  // A movement key (WASD, E or Q) is down as last sent.
  bool moving() const;
  // A click on the screen: the button goes down this frame (after a frame up if it was held).
  void tap_pointer() { m_want_tap = true; }
  // The same at a window point (an advert's close button); the pointer stays there until the
  // button is up again.
  void tap_pointer_at(engine::vec2 window_point) {
    m_want_tap = true;
    m_tap_point = window_point;
    m_tap_at_point = true;
  }
  // Turns the view towards a direction, at most max_step degrees on each axis this frame.
  // `frame` is the rotation yaw and pitch are measured from (the view's rotation at the start
  // of the step: yaw turns about its up axis, pitch about its right axis).
  void look_towards(const engine::vec3& direction, const engine::quat& frame, float max_step);

  // Sees the view as it is at the start of the frame; `followed` tells whether it could have
  // followed the last frame's movement (it does not while the game waits or pauses).
  void observe(const engine::quat& view, const engine::quat& frame, bool followed);
  // Feeds this frame's input; mouse movement only when `looking`.
  void apply(bool looking);

  // The learnt look rates and the last movement, for the trace.
  std::string describe() const {
    return std::to_string(m_gain.x) + "," + std::to_string(m_gain.y) + " sent " + std::to_string(m_sent.x) + "," + std::to_string(m_sent.y);
  }
  // Yaw and pitch of a direction in a frame, degrees.
  static engine::vec2 yaw_pitch(const engine::vec3& direction, const engine::quat& frame);

 private:
  // Asked for this frame (held, tapped); sent down and still down; tapped, to go up next frame.
  std::set<engine::input::key> m_want_keys, m_tap_keys, m_down_keys, m_release_next;
  bool m_want_fire = false;
  bool m_want_tap = false;
  // The mouse button as last sent to the game.
  bool m_fire_down = false;
  // A tap's button went down: it goes up next frame.
  bool m_tap_release_next = false;
  // Where the pointer taps, when not at the middle of the screen; kept until the button is up.
  engine::vec2 m_tap_point{0.0f};
  bool m_tap_at_point = false;
  engine::vec2 m_want_look{0.0f};   // degrees
  engine::vec2 m_sent{0.0f};        // pixels last frame
  engine::vec2 m_last_view{0.0f};   // yaw, pitch last frame
  // m_last_view holds a view to learn m_gain from; false after a reset.
  bool m_have_last = false;
  engine::vec2 m_gain{0.1f, 0.1f};  // degrees per pixel, learnt; starts at the endoscope's mouse scale
};

}  // namespace pellimor
