#pragma once
#include <string>
#include <vector>

#include "frame/generic_singleton.hpp"
#include "platform/core/routine.hpp"

namespace engine {
class camera;
class scene_object;
namespace ui {
class raw_image;
}
}  // namespace engine

namespace pellimor {

struct player_command;

// The main loop of a gameplay step, in "level_base_scene": adds the step's gameplay scene and
// the scan-result scene, waits for the fade from black, then every frame moves the endoscope,
// handles instrument switching and pausing and runs the instrument in hand; at the step's end
// it fades out, adds the cleared and total ailments to the progress record and loads the next
// step.
class level_controller : public generic_singleton<level_controller> {
 public:
  static constexpr int c_wait_for_scene_load = 0;
  static constexpr int c_fade_in_state = 1;
  static constexpr int c_play_state = 2;
  static constexpr int c_pause_state = 3;
  static constexpr int c_wait_state = 4;
  static constexpr int c_fade_out_state = 5;

  static constexpr float c_fade_in_time = 5.0f;
  static constexpr float c_fade_out_time = 4.5f;
  static constexpr float c_music_fade_time = 3.4f;
  static constexpr float c_tally_delay = 2.0f;
  // The step the base scene plays when it is started outside the level sequence.
  static constexpr const char* c_dev_gameplay_scene = "dev_gameplay_scene";
  static constexpr const char* c_scan_result_scene = "scan_result_scene";
  static constexpr const char* c_entry_marker = "/camera_start";

  // The base scene's cameras and the canvas images they draw into, found on awake; the options
  // and pause menus set their resolution and quality through them.
  engine::camera* m_cam_3d = nullptr;
  engine::camera* m_cam_2d = nullptr;
  engine::ui::raw_image* m_raw_image_3d = nullptr;
  engine::ui::raw_image* m_raw_image_2d = nullptr;
  // The instrument in hand, a help_lib::c_weapon_* index (c_weapon_none: empty hand); it changes
  // only when a switch ends.
  int m_current_weapon = 0;
  // The instrument in hand, or the one being taken up while a switch is under way.
  int selected_weapon() const { return m_switching_weapons ? m_switch_target : m_current_weapon; }
  // The instrument asked for by a button or a device and not yet switched to; -1 when none.
  int m_next_weapon = -1;
  bool m_switching_weapons = false;
  // Seconds left of the switch under way; the instrument in hand is not updated meanwhile.
  float m_weapon_switch_timer = 0.0f;
  // The pause menu's stick latch: one push of the stick moves the cursor one item.
  bool m_stick_in_use = false;
  // Seconds left, once the fade to black is over, before the tally loads the next step.
  float m_timer = 0.0f;

  // The state of the step, one of the c_*_state values above. Changed only by this class and
  // the operations below.
  int game_state() const { return m_game_state; }
  // The ailments of the step, counted at its end: cleared are those no longer active.
  const std::vector<engine::scene_object*>& ailments() const { return m_ailments; }
  // The shotgun shell went off: the level's ailments count as failed.
  bool ultra_bad() const { return m_ultra_bad; }

  // An ailment first ran in this step.
  void register_ailment(engine::scene_object& ailment);
  // A panel in front of play (a scan result, an instrument's description) holds the step in
  // its wait state; closing it resumes play.
  void wait_for_panel();
  void resume_play();
  // The shotgun shell's ultra-bad end: play stops, and the tally counts the level as failed.
  void end_ultra_bad();

  void awake() override;
  void start() override;
  void update() override;
  void fixed_update() override;

  // On-screen instrument buttons: request instrument 0..5; the play state acts on it.
  void OnClick_Weapon(int index);
  // On-screen pause button: tells the instrument in hand; the state is left alone.
  void OnClick_Pause();
  // The pause the play state opens on Escape or start; the on-screen pause button calls it
  // after OnClick_Pause. Only the play state can be paused: a pause from the wait state would
  // resume into play past the panel that holds the game.
  void pause_game();
  // Ends the step; a second call while fading out restarts the delay before the tally.
  void fade_out_to_next_level();
  engine::routine load_scn();

  // The gameplay scene this step adds: the --gameplay-scene launch option, else the current
  // level-sequence entry's, else (base scene started outside the sequence) the development step.
  static std::string gameplay_scene_name();
  // The level index 0..4 of a level-sequence entry: third in gameplay entries, second in the
  // others; -1 when it has none (the final scene) or it is not a level number.
  static int level_index_of(const std::vector<std::string>& entry);
  // The window lost focus or the app went to the background: pause at the next play frame, as
  // a gamepad disconnection does. Regaining focus first cancels it.
  void on_focus_changed(bool focused);

 private:
  // A gameplay scene may mark its entry with a root object "camera_start"; the endoscope, which
  // lives in the base scene, is put there once the scenes are loaded.
  void place_endoscope_at_entry();
  void play_state_update();
  void enter_pause();
  void start_switch();
  void end_switch();
  int read_switch_request(const player_command& command) const;
  void tally();

  int m_game_state = c_wait_for_scene_load;
  std::vector<engine::scene_object*> m_ailments;
  bool m_ultra_bad = false;
  // Scenes loaded before the fade in starts: the base, the gameplay step and, when the build has
  // it, the scan-result scene.
  int m_scene_count_needed = 3;
  // The instrument the switch under way brings in: a button touched meanwhile waits for it.
  int m_switch_target = -1;
  // Focus was lost during play: the next play frame pauses.
  bool m_focus_pause_pending = false;
};

}  // namespace pellimor
