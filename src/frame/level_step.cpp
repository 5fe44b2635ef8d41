#include "frame/level_step.hpp"

#include "frame/help_lib.hpp"

namespace pellimor {

void level_step::OnClick_Weapon(int index) {
  if (index < help_lib::c_weapon_none || index > help_lib::c_weapon_flusher) return;
  m_next_weapon = index;
}

}  // namespace pellimor
