#pragma once
// The controls screen: how to move, look, switch and use instruments, opened from the pause
// menu (and the main menu) and closed with back or confirm.
#include <array>

#include "frame/generic_singleton.hpp"

namespace engine::ui {
class text;
}

namespace pellimor {

class controls_ui : public generic_singleton<controls_ui> {
 public:
  engine::ui::text* m_header = nullptr;
  std::array<engine::ui::text*, 4> m_text{};  // move, look, switch, use
  engine::ui::text* m_back = nullptr;

  void awake() override;
  void start() override;

  // One frame while shown: back (6) or confirm (1) hides the screen. A pending tap on its back
  // button stands in when the code is 0. Returns the code it acted on.
  int on_update(int input);
  void refresh_language_strings();

  void show_screen();
  bool is_shown() const;
  // Touch: the back button.
  void OnClick_Back();

 private:
  int m_touch_code = 0;
};

}  // namespace pellimor
