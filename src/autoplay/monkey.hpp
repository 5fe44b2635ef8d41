#pragma once
// The monkey (launch option --monkey SEED): a seeded random player for soak runs. Each frame,
// after the devices were read, it goes on with what its fingers are doing or starts something
// new: taps on buttons it can see and anywhere on the screen, drags, the stick, the fire button
// held down, instrument buttons, the pause and options menus, keys and mouse clicks. Like a
// player it closes advert overlays once it has seen them a moment, taps dialogue on, and does
// not stay for ever: after a while in a scene it moves on (Continue or New Game in the main
// menu; in a gameplay step it quits to the main menu through the pause menu, or, when the
// autopilot is launched too, lets the autopilot finish the step). It never calls the game, and
// never ends the run: no touch or click of its lands on the main menu's Quit, and it presses no
// Enter while the main menu's list (Quit among it) is up.
//
// It logs one line per scene load with the memory the process holds a few frames later
// ("monkey: load <n> <scene> rss <MB> (peak so far <MB>)"), one line per stay in a scene when it
// ends ("monkey: stay <scene> <frames> frames"; a gameplay step is named by its own scene, not
// the base scene that holds it), and a summary when the run ends with the frames spent in each
// scene ("monkey: frames in <scene> <frames>"), so that a run stuck in one place shows. With
// --monkey-record FILE it writes the input it gave as an input timeline (one event a line,
// flushed as it goes, so a run that crashes still leaves it).
#include <cstdint>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "platform/app/subsystem.hpp"
#include "platform/core/math.hpp"
#include "platform/input/input.hpp"

namespace engine::ui {
class button;
}

namespace pellimor {

class monkey : public engine::subsystem {
 public:
  static constexpr const char* c_option = "--monkey";
  // Frames after a load at which its memory is read: the new scene has drawn by then, and the
  // scene manager's second heap trim (4 frames on, once the GL driver let go of the old scene)
  // has run, so the figure is what the scene keeps rather than what it is still handing back.
  static constexpr int c_settle_frames = 6;
  // Canvases at this sort order and above are the advert layer's.
  static constexpr int c_overlay_sort_order = 100;

  bool start(const engine::launch_options& o) override;
  void begin_frame() override;
  void end_frame() override;
  void shutdown() override;

  // A button's centre in window pixels when a tap there would reach it (active, interactable,
  // drawn and not covered by anything else), else false.
  static bool tappable(const engine::ui::button& b, engine::vec2& window_point);

 private:
  // What one finger is doing.
  struct gesture {
    enum class kind { none, tap, drag, hold } what = kind::none;
    int finger = 0;
    int frames_left = 0;
    engine::vec2 at{0.0f};
    engine::vec2 step{0.0f};  // moved each frame of a drag
  };

  void on_scene_loaded(const std::string& name);
  void choose(gesture& g, bool gameplay);
  bool leave_scene(gesture& g, const std::string& scene);
  bool tap_button_named(gesture& g, const char* path);
  bool tap_some_button(gesture& g);
  bool tap_advert_close(gesture& g);
  void start_touch(gesture& g, engine::vec2 at, int frames, engine::vec2 step, gesture::kind what);
  void run(gesture& g);
  void press_key(engine::input::key k);
  void release_keys();
  void set_autopilot(bool on);

  float uniform(float a, float b) { return std::uniform_real_distribution<float>(a, b)(m_rng); }
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
  bool chance(float p) { return uniform(0.0f, 1.0f) < p; }

  // The timeline.
  void record(const std::string& event);
  void record_touch(int finger, const char* phase, engine::vec2 at);

  std::mt19937_64 m_rng;
  std::uint64_t m_seed = 0;
  std::uint64_t m_frame = 0;
  gesture m_fingers[2];
  int m_idle = 0;  // frames before finger 0 starts anything new
  std::vector<std::pair<engine::input::key, int>> m_keys;  // held, frames left
  bool m_mouse_down = false;
  engine::vec2 m_look{0.0f};  // mouse movement each frame while looking
  // Frames left of the mouse look and of the mouse button held.
  int m_look_frames = 0;
  int m_mouse_frames = 0;

  std::string m_scene;        // the active scene
  float m_scene_since = 0.0f;  // when it loaded, game clock
  float m_stay = 0.0f;         // how long to stay before moving on
  float m_max_stay = 0.0f;     // 0: no cap
  int m_leave_stage = 0;       // how far the way out has gone
  // Game time (s) before which the way out takes no next step.
  float m_leave_at = 0.0f;
  bool m_autopilot = false;     // launched with the autopilot
  bool m_autopilot_on = false;  // the autopilot has the controls now
  float m_advert_seen = -1.0f;  // when an advert's close button was first seen
  double m_deadline = 0.0;      // wall clock, 0: none

  // Memory after each load.
  int m_loads = 0;
  // Frames left before the memory is read; -1 when no read is due.
  int m_settle = -1;
  // The scenes loaded since the last read, joined by "+", for its log line.
  std::string m_settle_scene;
  std::vector<std::string> m_visited;
  // The stay under way (a gameplay step by its own name), its frames so far, and the frames
  // spent in each scene over the run.
  std::string m_stay_scene;
  std::uint64_t m_stay_frames = 0;
  std::map<std::string, std::uint64_t> m_frames_in;
  void end_stay();

  std::FILE* m_record = nullptr;
  // No event written yet: the next one goes without a leading comma.
  bool m_first_event = true;
};

}  // namespace pellimor
