#pragma once
// How the autopilot gets through the scenes between the gameplay steps, as a player at the
// desk would: it taps the screen to move the logo, the dialogues, the intros and the ending on,
// and presses Enter for the exterior's skip and the menu's confirm (on a fresh game the menu's
// cursor stands on New Game). In the menu it does not tap: a tap there lands on a button.
#include <string>

namespace pellimor {

class autopilot_hands;

class autopilot_story {
 public:
  static constexpr float c_tap_interval = 0.3f;
  static constexpr float c_key_interval = 1.0f;

  void on_scene_loaded(const std::string& name);
  // A frame outside a gameplay step.
  void frame(autopilot_hands& hands);

 private:
  std::string m_scene;
  // Game times (s) of the last tap and the last Enter.
  float m_tap_at = -10.0f;
  float m_key_at = -10.0f;
};

}  // namespace pellimor
