#pragma once
// The gameplay step as the things, the instruments, the panels and the controls below the level
// flow see it: its state, the ailments counted in it and the instrument in hand. They count
// themselves in, hold play for a panel and resume it, ask for an instrument and end the step;
// the level controller (flow/level_controller.hpp), which runs the step, is the live one.
#include <vector>

#include "frame/generic_singleton.hpp"

namespace engine {
class scene_object;
}

namespace pellimor {

class level_step : public generic_singleton<level_step> {
 public:
  static constexpr int c_wait_for_scene_load = 0;
  static constexpr int c_fade_in_state = 1;
  static constexpr int c_play_state = 2;
  static constexpr int c_pause_state = 3;
  static constexpr int c_wait_state = 4;
  static constexpr int c_fade_out_state = 5;

  // The instrument in hand, its id in the instrument table (c_empty_hand: none); it changes only
  // when a switch ends.
  int m_current_instrument = 0;
  // The instrument in hand, or the one being taken up while a switch is under way.
  int selected_instrument() const { return m_switching_instruments ? m_switch_target : m_current_instrument; }
  // The instrument asked for by a button or a device and not yet switched to; -1 when none.
  int m_next_instrument = -1;
  bool m_switching_instruments = false;

  // The state of the step, one of the c_*_state values above. Changed only by the controller
  // and the operations below.
  int game_state() const { return m_game_state; }
  // The ailments of the step, counted at its end: cleared are those no longer active.
  const std::vector<engine::scene_object*>& ailments() const { return m_ailments; }
  // The shotgun shell went off: the level's ailments count as failed.
  bool ultra_bad() const { return m_ultra_bad; }

  // An ailment first ran in this step.
  void register_ailment(engine::scene_object& ailment) { m_ailments.push_back(&ailment); }
  // A panel in front of play (a scan result, an instrument's description) holds the step in
  // its wait state; closing it resumes play.
  void wait_for_panel() { m_game_state = c_wait_state; }
  void resume_play() { m_game_state = c_play_state; }
  // The touch layout's instrument buttons: request an instrument by id (the empty hand
  // included); the play state acts on it.
  void OnClick_Instrument(int index);
  // Ends the step; a second call while fading out restarts the delay before the tally.
  virtual void fade_out_to_next_level() = 0;
  // The shotgun shell's ultra-bad end: play stops, and the tally counts the level as failed.
  virtual void end_ultra_bad() = 0;

 protected:
  int m_game_state = c_wait_for_scene_load;
  std::vector<engine::scene_object*> m_ailments;
  bool m_ultra_bad = false;
  // The instrument the switch under way brings in: a button touched meanwhile waits for it.
  int m_switch_target = -1;
};

}  // namespace pellimor
