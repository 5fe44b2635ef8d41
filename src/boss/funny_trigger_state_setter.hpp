#pragma once
#include "boss/funny_trigger_base.hpp"

namespace pellimor {

// Moves the monster to another behaviour state (the charge, the flee, a stand).
class funny_trigger_state_setter : public funny_trigger_base {
 public:
  int m_value = 0;  // set in the scene: the m_state the monster moves to

  using funny_trigger_base::on_trigger_enter;
  void on_trigger_enter() override;
};

}  // namespace pellimor
