#pragma once
// The tutorial prompts of a level: a trigger volume along the way asks for one of the four
// lessons (move, look, switch instrument, use instrument) and the manager shows it on the
// gamepad panel when a gamepad is there, else on the keyboard panel. The triggers are armed
// once the level has faded in. Only one prompt is on screen at a time: a new lesson replaces
// the one shown, and hint panels wait while a lesson is up.
#include <array>
#include <string>
#include <vector>

#include "frame/generic_singleton.hpp"

namespace engine {
class texture;
}

namespace pellimor {

class tutorial_trigger;
class tutorial_ui;

class tutorial_ui_manager : public generic_singleton<tutorial_ui_manager> {
 public:
  static constexpr int c_keyboard_set = 0;
  static constexpr int c_gamepad_set = 1;
  static constexpr int c_lessons = 4;
  static constexpr const char* c_kb_ui_path = "/tutorial_move_kb_ui";
  static constexpr const char* c_gp_ui_path = "/tutorial_move_gp_ui";
  // Sprite names by set, then by tutorial index.
  static const std::array<std::array<const char*, c_lessons>, 2> c_sprite_names;

  tutorial_ui* m_kb_ui = nullptr;
  tutorial_ui* m_gp_ui = nullptr;
  std::array<std::array<engine::texture*, c_lessons>, 2> m_sprites{};
  std::vector<tutorial_trigger*> m_triggers;  // hidden ones included

  void awake() override;
  void start() override;

  // The sprite "sprites/" + file name.
  static engine::texture* load(const std::string& file_name);
  void enable_all_triggers();
  void hide_all_uis();
  void on_tutorial_trigger(int _tut_index);
  // Whether a tutorial prompt is on screen; hints wait while one is, so one prompt shows at a time.
  bool prompt_showing() const;

  // While an instrument's description card is open every prompt steps aside (hidden, its
  // clock stopped) and comes back as it was when the card closes.
  static void hold_prompts(bool _held) { s_prompts_held = _held; }
  static bool prompts_held() { return s_prompts_held; }

 private:
  static inline bool s_prompts_held = false;
};

}  // namespace pellimor
