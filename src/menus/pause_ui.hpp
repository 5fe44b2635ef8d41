#pragma once
// The pause menu of a level: continue, options, controls and quit, with the options and
// controls screens as sub-screens. The level controller shows it, puts its cursor on the first
// item and then hands it one menu input code per frame until it says to resume.
#include "frame/generic_singleton.hpp"
#include "menus/menu_colours.hpp"

namespace engine {
class camera;
namespace ui {
class raw_image;
class text;
}  // namespace ui
}  // namespace engine

namespace pellimor {

class pause_ui : public generic_singleton<pause_ui> {
 public:
  static constexpr int c_item_continue = 0;
  static constexpr int c_item_options = 1;
  static constexpr int c_item_controls = 2;
  static constexpr int c_item_quit = 3;

  static constexpr int c_state_list = 0;
  static constexpr int c_state_options = 1;
  static constexpr int c_state_controls = 2;

  static constexpr const char* c_main_menu_scene = "main_menu_scene";

  // The gamepad-disconnected notice; empty unless the pause came from a disconnection.
  engine::ui::text* m_disconnect_text = nullptr;
  engine::ui::text* m_header_text = nullptr;
  engine::ui::text* m_continue_text = nullptr;
  engine::ui::text* m_options_text = nullptr;
  engine::ui::text* m_controls_text = nullptr;
  engine::ui::text* m_quit_text = nullptr;
  text_pickwalker m_pickwalker;
  // Game time (s) the items' colour fade began; while m_in_fade the list takes no input.
  float m_fade_start_time = 0.0f;
  bool m_in_fade = false;
  // The screen shown, one of c_state_*.
  int m_menu_state = c_state_list;

  void awake() override;
  void start() override;
  void on_enable() override;
  void on_disable() override;

  // One paused frame. `unpause` is set false on entry and true when the menu closed itself
  // to resume play. A pending tap on the menu stands in when the code is 0.
  void on_update(int input, engine::camera* cam_3d, engine::ui::raw_image* raw_image_3d, engine::camera* cam_2d,
                 engine::ui::raw_image* raw_image_2d, bool& unpause);
  void refresh_language_strings();
  void start_new_fade();

  // Opens the menu the way the level controller does: shown, cursor on continue, coloured.
  void open();

  // Touch: an item puts the cursor on it and chooses it; the corner button resumes play.
  void OnClick_Item(int index);
  void OnClick_Resume();
  // Loads the scene at position 1 of the game's scene list.
  void OnClick_BackMain();

 private:
  void hide();
  void return_to_list(int item);

  // A tap's menu input code: the next frame takes it when the devices give none; 0 if none.
  int m_touch_code = 0;
};

}  // namespace pellimor
