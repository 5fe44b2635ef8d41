#pragma once
// The monster in the middle scene of the last level: a trigger sets it charging at the player;
// it roars, bites a chunk out of the wall (the hidden bite marks appear), backs off along its
// path and chews, and a later trigger makes it flee further, showing the second set of bites.
#include <vector>

#include "boss/funny_base.hpp"

namespace pellimor {

class audio_controller;
class instancer_base;

class funny_5_2 : public funny_base {
 public:
  static constexpr int c_wait_state = -1;
  static constexpr int c_charge_state = 0;
  static constexpr int c_roar_state = 1;
  static constexpr int c_retreat_state = 2;
  static constexpr int c_chew_state = 3;
  static constexpr int c_flee_state = 4;
  static constexpr int c_gone_state = 5;
  static constexpr float c_charge_speed = 4.0f;
  static constexpr float c_retreat_speed = 3.0f;
  static constexpr float c_roar_sound_at = 0.222f;    // share of the roar clip played
  static constexpr float c_bite_before_end = 0.366f;  // seconds before the roar clip ends

  audio_controller* m_roar1_sound = nullptr;
  audio_controller* m_runup_sound = nullptr;
  audio_controller* m_first_bite_sound = nullptr;
  audio_controller* m_first_retreat_sound = nullptr;
  audio_controller* m_chewing_sound = nullptr;
  // Where the charge ends and it bites: the scene's "/position_0".
  engine::vec3 m_position_0{0.0f};
  // The back-off path ("/position_1".."_5") and the flight ("_6".."_9"); used up as walked.
  std::vector<engine::vec3> m_retreat_list_0;
  std::vector<engine::vec3> m_retreat_list_1;
  // The hidden bite marks shown at the first bite, and those shown as it flees (emptied then).
  std::vector<instancer_base*> m_bite_instancer_0;
  std::vector<instancer_base*> m_bite_instancer_1;
  // Seconds of the roar-and-bite clip; the roar sound and the bite are timed against it.
  float m_bite_clip_length = 0.0f;
  // Game time (s) the roar-and-bite clip started.
  float m_anim_start_time = 0.0f;

  void start() override;
  void fixed_update() override;
};

}  // namespace pellimor
