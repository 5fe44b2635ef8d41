#pragma once
// The one hint panel of level 1-2; its trigger steps it through the three lessons in turn.
#include "menus/hint_ui_base.hpp"

namespace pellimor {

class hint_ui_level_1_2 : public hint_ui_base {
 public:
  void set_index() override;
  void refresh_strings() override;
};

}  // namespace pellimor
