#pragma once
// The main menu: continue (only with saved progress), new game, options, controls, credits
// (always locked) and quit. Four touch buttons drive it on the phone; the key and gamepad
// handler runs every frame as well, so keyboards and gamepads work and the options and
// controls screens' own touch back buttons return to the list.
#include <cstdint>
#include <functional>

#include "menus/menu_colours.hpp"
#include "platform/scene/component.hpp"

namespace engine {
class camera;
class scene_object;
namespace ui {
class raw_image;
class text;
}  // namespace ui
}  // namespace engine

namespace pellimor {

class main_menu_controller : public engine::component {
 public:
  static constexpr int c_item_continue = 0;
  static constexpr int c_item_new_game = 1;
  static constexpr int c_item_options = 2;
  static constexpr int c_item_controls = 3;
  static constexpr int c_item_credits = 4;
  static constexpr int c_item_quit = 5;

  static constexpr std::int32_t c_state_fade_in = -1;
  static constexpr std::int32_t c_state_main = 0;
  static constexpr std::int32_t c_state_options = 1;
  static constexpr std::int32_t c_state_controls = 2;
  static constexpr std::int32_t c_state_new_game = 4;
  static constexpr float c_fade_in_time = 1.5f;

  engine::scene_object* m_main_menu_ui = nullptr;
  engine::ui::text* m_continue_text = nullptr;
  engine::ui::text* m_new_game_text = nullptr;
  engine::ui::text* m_options_text = nullptr;
  engine::ui::text* m_controls_text = nullptr;
  engine::ui::text* m_credits_text = nullptr;
  engine::ui::text* m_quit_text = nullptr;
  text_pickwalker m_mm_pickwalk;
  // Game time (s) the items' colour fade began; while m_in_fade the list takes no input.
  float m_fade_start_time = 0.0f;
  bool m_in_fade = false;
  // The screen shown, one of c_state_*.
  std::int32_t m_menu_state = c_state_fade_in;
  engine::camera* m_cam_2d = nullptr;
  engine::ui::raw_image* m_raw_image_2d = nullptr;  // set in the scene
  // The stick latch: one push of the stick moves the cursor one item.
  bool m_stick_in_use = false;

  // What the advert layer does for the touch buttons: an interstitial advert and the
  // treasure-box offer. Empty until the advert layer points them at its SDK calls.
  static inline std::function<void()> s_show_interstitial;
  static inline std::function<void()> s_show_treasure_box;

  void awake() override;
  void start() override;
  // Runs the key and gamepad handler every frame.
  void update() override;

  void OnClick_0_Continue();
  void OnClick_1_NewGame();
  void OnClick_2_Setting();
  void OnClick_3_Description();
  void OnClick_NewGame_Sure();
  void OnClick_NewGame_Cancel();
  // Where a mouse stands in for the finger the quit item is tappable too.
  void OnClick_5_Quit();

  void refresh_language_strings();
  void start_new_fade();
  void handle_keys_and_gamepad();

 private:
  static void show_interstitial();
  static void bao_xiang();
  bool has_saved_progress() const;
  void start_new_game();
  void open_new_game_dialog();
  void open_options();
  void open_controls();
  void return_to_main_list(int item);
};

}  // namespace pellimor
