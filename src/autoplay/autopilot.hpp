#pragma once
// The autopilot (launch option --autoplay): a test tool and attract mode that plays the loaded
// gameplay steps through the desktop controls, as a player at the keyboard and mouse would.
// It turns the desktop controls on for the run.
//
// Each frame, after the devices were read, it looks at the step (the view, the things ahead of
// it within the instruments' reach and the prompts on the screen, see autopilot_eyes) and feeds
// keys, mouse movement and the mouse button (autopilot_hands). It follows the rotation
// waypoints through the colon; it stops at what it finds: scans every kind it has not scanned
// yet, cuts polyps, burns blood fountains, tears pins and sweets out of the wall with the
// grabber, flushes whatever lies loose, and leaves the ring of a step for last, since flushing
// it ends the step. It taps the screen to close the scan result and the instrument
// descriptions. Between the steps it taps and presses Enter through the logo, the menu, the
// dialogues and the ending (autopilot_story). It never calls the game or writes its state.
//
// It writes one line per step to the log: "autoplay: step <scene>: <frames> frames, <s> s
// (against the wall <w> s)", w the game time it held a movement key while the view stood still.
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "autoplay/autopilot_eyes.hpp"
#include "autoplay/autopilot_hands.hpp"
#include "autoplay/autopilot_route.hpp"
#include "autoplay/autopilot_story.hpp"
#include "platform/app/subsystem.hpp"

namespace pellimor {

class autopilot : public engine::subsystem {
 public:
  static constexpr const char* c_option = "--autoplay";
  static constexpr float c_skip_time = 20.0f;
  // How long it watches a thing it swam up to.
  static constexpr float c_watch_time = 6.0f;
  // How long a loose thing may sit behind the wall before it is left there.
  static constexpr float c_walled_time = 3.0f;
  // The laser stays off with the shotgun shell this near the crosshair.
  static constexpr float c_shell_margin_degrees = 15.0f;
  // Further than this from the route's point where it thinks the view is, it looks again along
  // the whole route (wider than any chamber's reach from the centreline).
  static constexpr float c_lost_distance = 4.5f;
  // Canvases at this sort order and above are the advert layer's; the autopilot gives a menu or
  // an overlay in its way a key or a tap this often.
  static constexpr int c_overlay_sort_order = 100;
  static constexpr float c_way_interval = 0.3f;
  // Slower than this (units per second) with a movement key held, the view is held by the wall.
  static constexpr float c_still_speed = 0.1f;

  enum class action { none, scan, grab, cut, burn, flush, visit };

  bool start(const engine::launch_options& o) override;
  void begin_frame() override;
  void shutdown() override;

  // What the autopilot does with a thing of this kind in this state, scanning aside.
  static action action_for(const autopilot_eyes::seen& s);
  // While another driver (the soak's monkey) has the controls, the autopilot lets go of them
  // and starts the step afresh when it has them back.
  static void set_hands_off(bool off);
  static int instrument_for(action a);
  // Flushing a thing of this kind ends the step.
  static bool ends_step(thing_type k);

 private:
  struct task {
    autopilot_eyes::seen* target = nullptr;
    action what = action::none;
    float started = 0.0f;
    float off_target_since = -1.0f;
    float fired_at = -1.0f;
    float released_at = -1.0f;
    int attempts = 0;
    int moving_frames = 0;
    float close_since = -1.0f;
    float walled_since = -1.0f;
    engine::vec3 pull_direction{0.0f};
    engine::vec3 start_position{0.0f};
  };

  void on_scene_loaded(const std::string& name);
  // Closes what stands between the autopilot and play: an advert or SDK panel (its close or
  // cancel button first), and the pause menu with its options and controls screens (backed out
  // of and continued). True while it is at it: nothing else is done that frame.
  bool clear_the_way();
  void end_step_timing(const char* why);
  void new_step();
  void play_frame();
  bool choose_task();
  void run_task();
  void finish_task(bool done);
  void travel();
  // Brings the instrument into the hand; true once it is out and ready.
  bool ready_instrument(int id);
  bool instrument_out(int id) const;
  void move_towards(const engine::vec3& goal, float deadband);
  engine::vec3 standoff_goal(const autopilot_eyes::seen& s, float standoff) const;
  bool allowed_last() const;
  bool shell_in_the_line();
  void skip(thing* t);
  bool skipped(thing* t) const;

  autopilot_eyes m_eyes;
  autopilot_hands m_hands;
  autopilot_route m_route;
  autopilot_story m_story;
  task m_task;
  std::set<thing_type> m_scanned;          // kinds scanned, for the whole run
  std::map<thing*, float> m_done;          // this step, and when
  std::map<thing*, float> m_skipped;       // given up on until then
  std::map<thing*, int> m_gave_up;         // how often
  engine::quat m_frame{1, 0, 0, 0};        // the view at the start of the step
  // The step's route is read and the view placed on it.
  bool m_in_step = false;
  // m_frame was taken, on the step's first frame of play.
  bool m_frame_set = false;
  // The last frame was play: the hands compare two views only across play frames.
  bool m_was_playing = false;
  // A scene loaded or the controls came back: the next frame starts the step afresh.
  bool m_reset_pending = true;
  // The hands were released when another driver took the controls.
  bool m_let_go = false;
  int m_held = 0;                          // the instrument the autopilot asked for last
  // Game times (s) of the last instrument request, the last tap on a prompt and the last key
  // or tap given to a menu or an overlay in the way.
  float m_switch_asked_at = -10.0f;
  float m_tap_at = -10.0f;
  float m_way_at = -10.0f;
  float m_s = 0.0f;                        // how far along the route the view is
  // Route distance and game time at the last check for being stuck: under 0.3 units gained in
  // 4 s, it moves up or down (E or Q) to get free.
  float m_progress_check_s = 0.0f;
  float m_progress_check_time = 0.0f;
  // The 3D camera's pose this frame.
  engine::vec3 m_eye{0.0f}, m_forward{0, 0, 1};
  engine::quat m_view{1, 0, 0, 0};
  // Step timing.
  // The gameplay scene loaded after the base scene; empty until then.
  std::string m_step_name;
  // m_frames and game time (s) when the step's base scene loaded.
  std::uint64_t m_step_frame = 0;
  double m_step_time = 0.0;
  // A step is being timed and its log line is still due.
  bool m_step_open = false;
  // Game time this step with a movement key held and the view all but still (under
  // c_still_speed): held by the wall, or by a fold. Where the view was last frame.
  double m_wall_time = 0.0;
  engine::vec3 m_last_eye{0.0f};
  // Frames since the run started.
  std::uint64_t m_frames = 0;
};

}  // namespace pellimor
