#pragma once
#include "boss/funny_trigger_base.hpp"

namespace pellimor {

// Sets the fighting monster's mood (0 calm, 1 roaring at the player, 2 in pain); placed only
// where the monster is the one of the fight.
class funny_trigger_anim_state_setter : public funny_trigger_base {
 public:
  int m_value = 0;  // set in the scene: the mood (funny_5_3::c_calm..) it gives the fight's monster

  using funny_trigger_base::on_trigger_enter;
  void on_trigger_enter() override;
};

}  // namespace pellimor
