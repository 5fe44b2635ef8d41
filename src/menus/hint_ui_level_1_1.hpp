#pragma once
// The four hint panels of level 1-1. Each shows one lesson, told by its object's name:
// "scan" 0, "cut" 1, "laser" 2, "flush" 3.
#include "menus/hint_ui_base.hpp"

namespace pellimor {

class hint_ui_level_1_1 : public hint_ui_base {
 public:
  void set_index() override;
  void refresh_strings() override;
};

}  // namespace pellimor
