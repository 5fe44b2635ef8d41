#include "view/btn_use.hpp"

#include "view/my_global_data.hpp"

void Btn_Use::on_hold_changed(bool held) { MyGlobalData::b_isPressed = held; }
