#pragma once
// The new-game confirmation over the main menu when progress is saved: a warning and two
// choices side by side, start over or cancel. The main menu decides what confirm does.
#include "frame/generic_singleton.hpp"
#include "menus/menu_colours.hpp"

namespace engine::ui {
class text;
}

namespace pellimor {

class new_game_ui : public generic_singleton<new_game_ui> {
 public:
  static constexpr int c_item_continue = 0;
  static constexpr int c_item_cancel = 1;

  engine::ui::text* m_header = nullptr;
  engine::ui::text* m_text = nullptr;
  engine::ui::text* m_continue = nullptr;
  engine::ui::text* m_cancel = nullptr;
  // Game time (s) the choices' colour fade began; while m_in_fade the dialog takes no input.
  float m_fade_start_time = 0.0f;
  bool m_in_fade = false;
  text_pickwalker m_pickwalker;

  void awake() override;
  void start() override;

  void refresh_language_strings();
  // One frame with the main menu's input code: left and right move between the two choices;
  // back, or confirm on cancel, hides the dialog.
  void on_update_menu(int input);
  void start_new_fade();

  // Shows the dialog with the cursor on the given choice and fresh texts.
  void open(int item);
  void hide();
  bool is_shown() const;
  // Touch: the cancel button hides the dialog (the main menu's own cancel handler restores
  // its list).
  void OnClick_Cancel();
};

}  // namespace pellimor
