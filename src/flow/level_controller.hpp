#pragma once
#include <string>
#include <vector>

#include "frame/level_step.hpp"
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
class level_controller : public level_step {
 public:
  static constexpr float c_fade_in_time = 5.0f;
  static constexpr float c_fade_out_time = 4.5f;
  static constexpr float c_music_fade_time = 3.4f;
  static constexpr float c_tally_delay = 2.0f;
  // The step the base scene plays when it is started outside the level sequence.
  static constexpr const char* c_dev_gameplay_scene = "dev_gameplay_scene";
  static constexpr const char* c_scan_result_scene = "scan_result_scene";
  static constexpr const char* c_entry_marker = "/camera_start";

  // The live controller: the step's one implementation.
  static level_controller* get() { return static_cast<level_controller*>(level_step::get()); }

  // The base scene's cameras and the canvas images they draw into, found on awake; the options
  // and pause menus set their resolution and quality through them.
  engine::camera* m_cam_3d = nullptr;
  engine::camera* m_cam_2d = nullptr;
  engine::ui::raw_image* m_raw_image_3d = nullptr;
  engine::ui::raw_image* m_raw_image_2d = nullptr;
  // Seconds left of the switch under way; the instrument in hand is not updated meanwhile.
  float m_instrument_switch_timer = 0.0f;
  // The pause menu's stick latch: one push of the stick moves the cursor one item.
  bool m_stick_in_use = false;
  // Seconds left, once the fade to black is over, before the tally loads the next step.
  float m_timer = 0.0f;

  void awake() override;
  void start() override;
  void update() override;
  void fixed_update() override;

  // On-screen pause button: tells the instrument in hand; the state is left alone.
  void OnClick_Pause();
  // The pause the play state opens on Escape or start; the on-screen pause button calls it
  // after OnClick_Pause. Only the play state can be paused: a pause from the wait state would
  // resume into play past the panel that holds the game.
  void pause_game();
  void fade_out_to_next_level() override;
  void end_ultra_bad() override;
  engine::routine load_scn();

  // The gameplay scene this step adds: the --gameplay-scene launch option, else the current
  // level-sequence entry's, else (base scene started outside the sequence) the development step.
  static std::string gameplay_scene_name();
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

  // Scenes loaded before the fade in starts: the base, the gameplay step and, when the build has
  // it, the scan-result scene.
  int m_scene_count_needed = 3;
  // Focus was lost during play: the next play frame pauses.
  bool m_focus_pause_pending = false;
};

}  // namespace pellimor
