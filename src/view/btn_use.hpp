#pragma once
#include "view/hold_button.hpp"

// The fire button of the touch layout: a hold button that drives the global fire flag
// (MyGlobalData::b_isPressed), the touch layout's fire in the player command.
class Btn_Use : public hold_button {
 protected:
  void on_hold_changed(bool held) override;
};
