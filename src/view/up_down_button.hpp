#pragma once
#include "view/hold_button.hpp"

namespace pellimor {

// The endoscope's up and down buttons of the touch layout: hold buttons the camera holds and the
// player command's builder reads as the vertical move.
class up_down_button : public hold_button {};

}  // namespace pellimor
