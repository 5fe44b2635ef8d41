#pragma once
#include "view/hold_button.hpp"

// The endoscope's up and down buttons of the touch layout: hold buttons the camera reads.
class Btn_Fire : public hold_button {};
