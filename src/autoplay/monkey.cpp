/*
 * Plays the game at random from a seed by sending touches, keys and mouse input, and logs where
 * the frames and the memory went. begin_frame() drives it: it lets go of what is due, moves the
 * fingers on, then lets finger 0 start one new thing, trying an advert's close button first, then
 * the way out of the scene, then a random choice. Scene loads come in through a listener and feed
 * the stay counters and the countdown that end_frame() runs down. What is sent also goes to
 * record(), stamped with a frame number that rises at the end of begin_frame().
 */
#include "autoplay/monkey.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <cmath>

#include "autoplay/autopilot.hpp"
#include "platform/app/launch_options.hpp"
#include "platform/core/log.hpp"
#include "platform/core/memory.hpp"
#include "platform/core/time.hpp"
#include "platform/display/display.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/graphic.hpp"
#include "platform/ui/rect_transform.hpp"

namespace pellimor {

namespace {
namespace in = engine::input;
using engine::vec2;

const engine::option_registration k_monkey_option(monkey::c_option, true, "play at random from this seed (soak runs)");
const engine::option_registration k_minutes_option("--monkey-minutes", true, "... for this many minutes of wall time");
const engine::option_registration k_record_option("--monkey-record", true, "... writing the input it gave to FILE");
const engine::option_registration k_stay_option("--monkey-stay", true, "... staying at most this many seconds in a scene");
// After the autopilot (5), before the pointer events are read (20).
const engine::subsystem_registration<monkey> k_monkey_service(6);

// The load listener cannot be taken off again here, so it goes through this pointer; shutdown()
// nulls it and later loads are then ignored.
monkey* s_live_monkey = nullptr;

// Read from the steady clock, so a change of the system time does not move the deadline; only
// differences between two readings mean anything.
double wall_seconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double megabytes(std::uint64_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

// Buttons a player may press but a soak must not: they end the run.
const char* const k_quit_button = "/menu_ui/parent/quit";
// Looked up by path on each call, so no pointer to a destroyed menu is kept; with no menu loaded
// the lookup matches nothing and the answer is false.
bool forbidden(const engine::scene_object& o) { return engine::find_object(k_quit_button) == &o; }

// Whether a touch or click there would land on such a button.
bool over_forbidden(engine::vec2 window_point) {
  auto hits = engine::ui::event_system::raycast_all(window_point);
  if (hits.empty()) return false;
  // The hit may be a label or image inside the button, so the button is looked for up the chain of
  // parents.
  for (auto* t = &hits.front().target->game_object().transform(); t; t = t->parent())
    if (forbidden(t->game_object())) return true;
  return false;
}

// Whether the main menu's list is up, where Enter chooses the highlighted item, Quit among them.
bool main_menu_list_shown() {
  auto* quit = engine::find_object(k_quit_button);
  return quit && quit->active_in_hierarchy();
}

// choose() picks movement keys as index 8 + 0..3, so W, A, S and D must stay together at places 8
// to 11.
const in::key k_keys[] = {in::key::alpha1, in::key::alpha2, in::key::alpha3, in::key::alpha4, in::key::alpha5,
                          in::key::escape, in::key::space,  in::key::enter,  in::key::w,      in::key::a,
                          in::key::s,      in::key::d,      in::key::up_arrow, in::key::down_arrow, in::key::tab};

}  // namespace

bool monkey::start(const engine::launch_options& o) {
  if (!o.has(c_option)) return false;
  const std::string seed = o.value(c_option);
  // The whole text must be the number: "12x" stops short of the end, "-1" does not parse as
  // unsigned, and a value past 64 bits gives an error code. Each of these refuses the start.
  auto r = std::from_chars(seed.data(), seed.data() + seed.size(), m_seed);
  if (r.ec != std::errc() || r.ptr != seed.data() + seed.size()) {
    engine::log::error("monkey: --monkey needs a whole-number seed, not \"" + seed + "\"");
    return false;
  }
  m_rng.seed(m_seed);
  if (o.has("--monkey-minutes")) {
    // atof gives 0 for text that is no number, and then no deadline is set.
    const double minutes = std::atof(o.value("--monkey-minutes").c_str());
    if (minutes > 0.0) m_deadline = wall_seconds() + minutes * 60.0;
  }
  if (o.has("--monkey-stay")) m_max_stay = static_cast<float>(std::atof(o.value("--monkey-stay").c_str()));
  if (o.has("--monkey-record")) {
    // A file that cannot be opened does not stop the run: m_record stays null and record() does
    // nothing.
    m_record = std::fopen(o.value("--monkey-record").c_str(), "w");
    if (!m_record) engine::log::error("monkey: cannot write " + o.value("--monkey-record"));
    else std::fputs("{\"events\": [\n", m_record);
  }
  // Must be set before set_autopilot(), which reads it. The autopilot starts with its hands off,
  // until leave_scene() hands it a step.
  m_autopilot = o.has(autopilot::c_option);
  set_autopilot(false);
  s_live_monkey = this;
  static bool listening = false;
  // Registered once per process, so that a second start() does not count each load twice.
  if (!listening) {
    listening = true;
    engine::scene_manager::add_loaded_listener([](const std::string& name) {
      if (s_live_monkey) s_live_monkey->on_scene_loaded(name);
    });
  }
  engine::log::info("monkey: seed " + seed);
  return true;
}

void monkey::shutdown() {
  end_stay();
  // Frames come first in the pair so that sorting through the reverse iterators lists the
  // longest-played scene first.
  std::vector<std::pair<std::uint64_t, std::string>> by_frames;
  for (const auto& [scene, frames] : m_frames_in) by_frames.push_back({frames, scene});
  std::sort(by_frames.rbegin(), by_frames.rend());
  for (const auto& [frames, scene] : by_frames)
    engine::log::info("monkey: frames in " + scene + " " + std::to_string(frames));
  char line[256];
  std::snprintf(line, sizeof line, "monkey: %llu frames, %d loads, peak rss %.1f MB, final rss %.1f MB",
                static_cast<unsigned long long>(m_frame), m_loads, megabytes(engine::memory::peak_resident_bytes()),
                megabytes(engine::memory::resident_bytes()));
  engine::log::info(line);
  std::string visited = "monkey: visited";
  for (auto& v : m_visited) visited += " " + v;
  engine::log::info(visited);
  if (m_record) {
    // The closing event needs no comma before it when nothing was recorded, otherwise the list
    // would not be valid JSON.
    std::fprintf(m_record, "%s{\"frame\": %llu, \"quit\": true}\n]}\n", m_first_event ? "" : ",",
                 static_cast<unsigned long long>(m_frame));
    std::fclose(m_record);
    m_record = nullptr;
  }
  set_autopilot(false);
  s_live_monkey = nullptr;
}

namespace {
// Matches names such as level_1_2_scene: 15 characters with digits at places 6 and 8.
// level_base_scene has 16 and so falls out on length alone.
bool is_gameplay_step(const std::string& name) {
  return name.size() == 15 && name.rfind("level_", 0) == 0 && name.compare(9, 6, "_scene") == 0 &&
         std::isdigit(static_cast<unsigned char>(name[6])) && std::isdigit(static_cast<unsigned char>(name[8]));
}
}  // namespace

// Does nothing when no stay is under way. It only logs and resets the stay; the run's totals in
// m_frames_in were already counted frame by frame.
void monkey::end_stay() {
  if (m_stay_scene.empty()) return;
  engine::log::info("monkey: stay " + m_stay_scene + " " + std::to_string(m_stay_frames) + " frames");
  m_stay_scene.clear();
  m_stay_frames = 0;
}

void monkey::on_scene_loaded(const std::string& name) {
  // The scan result joins every step; a step's own scene joins the base scene it names.
  if (is_gameplay_step(name) && m_stay_scene == "level_base_scene") {
    // The frames before the step joined were the step's too.
    auto base = m_frames_in.find(m_stay_scene);
    if (base != m_frames_in.end()) {
      // Only this stay's frames move over. If the base scene has 30 frames in all and 5 of them
      // are from this stay, 25 remain and the step gets 5. The min keeps the unsigned count from
      // wrapping below zero.
      base->second -= std::min(base->second, m_stay_frames);
      if (base->second == 0) m_frames_in.erase(base);
    }
    // m_stay_frames is not reset here: the stay goes on under the step's name and its log line
    // covers the base scene's frames too.
    m_frames_in[name] += m_stay_frames;
    m_stay_scene = name;
  } else if (name != "scan_result_scene") {
    end_stay();
    m_stay_scene = name;
  }
  ++m_loads;
  // A second load in the same frame (a step adds its gameplay scene) is read with the first.
  if (m_settle < 0) m_settle_scene = name;
  else m_settle_scene += "+" + name;
  // Each load starts the countdown afresh, so scenes loaded close together share one reading,
  // taken once the last of them has settled.
  m_settle = c_settle_frames;
  bool seen = false;
  for (auto& v : m_visited) seen = seen || v == name;
  if (!seen) m_visited.push_back(name);
}

void monkey::end_frame() {
  // With the countdown at 6, the sixth call brings it to 0 and reads the memory; at -1 no read is
  // due.
  if (m_settle < 0 || --m_settle > 0) return;
  // Back to -1, so that the next load begins a new name instead of being joined to this one.
  m_settle = -1;
  char line[256];
  std::snprintf(line, sizeof line, "monkey: load %d %s rss %.1f MB (peak so far %.1f MB)", m_loads,
                m_settle_scene.c_str(), megabytes(engine::memory::resident_bytes()),
                megabytes(engine::memory::peak_resident_bytes()));
  engine::log::info(line);
}

// When the autopilot was not launched this cannot turn it on, and its hands are left alone.
void monkey::set_autopilot(bool on) {
  m_autopilot_on = on && m_autopilot;
  if (m_autopilot) autopilot::set_hands_off(!m_autopilot_on);
}

// `event` is the inside of a JSON object without its braces, such as "key": "w", "down": true. The
// comma is written before an event, not after, so the list stays well formed whenever shutdown()
// closes it.
void monkey::record(const std::string& event) {
  if (!m_record) return;
  std::fprintf(m_record, "%s{\"frame\": %llu, %s}\n", m_first_event ? "" : ",", static_cast<unsigned long long>(m_frame),
               event.c_str());
  std::fflush(m_record);
  m_first_event = false;
}

void monkey::record_touch(int finger, const char* phase, vec2 at) {
  const vec2 size = in::screen_size();
  char e[160];
  // Positions are kept as fractions of the window, so they do not depend on its size; nine digits
  // are enough to read a float back exactly.
  std::snprintf(e, sizeof e, "\"touch\": %d, \"phase\": \"%s\", \"x\": %.9g, \"y\": %.9g", finger, phase,
                size.x > 0 ? at.x / size.x : 0.0f, size.y > 0 ? at.y / size.y : 0.0f);
  record(e);
}

bool monkey::tappable(const engine::ui::button& b, vec2& window_point) { return autopilot_eyes::tap_point(b, window_point); }

// Refuses a point over the Quit button and then leaves the gesture as it was. Callers still report
// the tap as made, so the frame passes without another try.
void monkey::start_touch(gesture& g, vec2 at, int frames, vec2 step, gesture::kind what) {
  if (over_forbidden(at)) return;
  g.what = what;
  g.at = at;
  g.step = step;
  // run() counts this down from the next frame on, so a touch of 3 frames begins now and ends
  // three frames later; at least 1 keeps the end out of the frame it began in.
  g.frames_left = std::max(frames, 1);
  in::control::touch_event(g.finger, in::touch_phase::began, at);
  record_touch(g.finger, "began", at);
}

// Moves one finger on by a frame. A tap or hold sends nothing between its began and its ended; a
// drag sends a move each frame but the last, where it ends at the point it had reached.
void monkey::run(gesture& g) {
  if (g.what == gesture::kind::none) return;
  if (--g.frames_left > 0) {
    if (g.what == gesture::kind::drag) {
      const vec2 size = in::screen_size();
      // A long drag slides along the window's edge rather than leaving it.
      g.at = glm::clamp(g.at + g.step, vec2(0.0f), size - vec2(1.0f));
      in::control::touch_event(g.finger, in::touch_phase::moved, g.at);
      record_touch(g.finger, "moved", g.at);
    }
    return;
  }
  in::control::touch_event(g.finger, in::touch_phase::ended, g.at);
  record_touch(g.finger, "ended", g.at);
  g.what = gesture::kind::none;
}

void monkey::press_key(in::key k) {
  // The highlighted item could be Quit, and Enter would choose it without start_touch() having a
  // say.
  if (k == in::key::enter && main_menu_list_shown()) return;
  for (auto& held : m_keys)
    if (held.first == k) return;
  in::control::key_event(k, true);
  record(std::string("\"key\": \"") + in::key_name(k) + "\", \"down\": true");
  // Held for 1 to 90 frames for the movement keys, so that the player really travels, and 1 to 6
  // for the others. Since release_keys() runs before new presses, a count of 1 lets go in the next
  // frame.
  m_keys.push_back({k, 1 + pick(k == in::key::w || k == in::key::s || k == in::key::a || k == in::key::d ? 90 : 6)});
}

void monkey::release_keys() {
  for (auto it = m_keys.begin(); it != m_keys.end();) {
    if (--it->second > 0) {
      ++it;
      continue;
    }
    in::control::key_event(it->first, false);
    record(std::string("\"key\": \"") + in::key_name(it->first) + "\", \"down\": false");
    it = m_keys.erase(it);
  }
  if (m_mouse_down && --m_mouse_frames <= 0) {
    in::control::mouse_button(0, false);
    record("\"mouse_button\": 0, \"down\": false");
    m_mouse_down = false;
  }
}

// False means that the button is not there or cannot be reached, which lets the caller try
// another; true means that the touch was asked for.
bool monkey::tap_button_named(gesture& g, const char* path) {
  auto* o = engine::find_object(path);
  auto* b = o ? o->get_component<engine::ui::button>() : nullptr;
  vec2 at;
  if (!b || !tappable(*b, at)) return false;
  start_touch(g, at, 2 + pick(4), vec2(0.0f), gesture::kind::tap);
  return true;
}

bool monkey::tap_some_button(gesture& g) {
  std::vector<std::pair<engine::ui::button*, vec2>> seen;
  for (auto* b : engine::world::instance().find_objects_of_type<engine::ui::button>()) {
    vec2 at;
    if (!forbidden(b->game_object()) && tappable(*b, at)) seen.push_back({b, at});
  }
  // pick() needs at least one item to choose from: pick(0) would give its distribution the invalid
  // range 0 to -1.
  if (seen.empty()) return false;
  start_touch(g, seen[static_cast<std::size_t>(pick(static_cast<int>(seen.size())))].second, 2 + pick(5), vec2(0.0f),
              gesture::kind::tap);
  return true;
}

bool monkey::tap_advert_close(gesture& g) {
  // Advert overlays (and the SDK's other panels) draw at sort order 100 and up.
  std::vector<vec2> closes;
  for (auto* b : engine::world::instance().find_objects_of_type<engine::ui::button>()) {
    auto* root = engine::ui::canvas::root_of(b->game_object());
    vec2 at;
    if (root && root->m_sort_order >= c_overlay_sort_order && tappable(*b, at)) closes.push_back(at);
  }
  const float now = engine::time::now();
  if (closes.empty()) {
    // With no close button left the wait is forgotten, so that the next advert gets a noticing
    // time of its own.
    m_advert_seen = -1.0f;
    return false;
  }
  // A moment to notice it; then taps in quick succession while it stays (a treasure box
  // opens only when tapped fast).
  if (m_advert_seen < 0.0f) m_advert_seen = now + uniform(0.3f, 2.0f);
  if (now < m_advert_seen) return false;
  start_touch(g, closes[static_cast<std::size_t>(pick(static_cast<int>(closes.size())))], 2 + pick(2), vec2(0.0f),
              gesture::kind::tap);
  m_advert_seen = now + uniform(0.03f, 0.12f);
  return true;
}

// Takes one step of the way out. True uses up the frame; false lets begin_frame() go on to a
// random choice, which is also what happens in scenes with no way out listed here.
bool monkey::leave_scene(gesture& g, const std::string& scene) {
  const float now = engine::time::now();
  if (now < m_leave_at) return false;
  const bool desktop = engine::current_launch().has("--desktop-controls");
  if (scene == "level_base_scene") {
    if (m_leave_stage == 0 && m_autopilot && chance(0.7f)) {
      // The autopilot finishes the step; the monkey waits for the next scene.
      set_autopilot(true);
      // While the autopilot has the controls begin_frame() starts nothing new but taps on adverts,
      // until the active scene's name changes.
      m_leave_stage = 99;
      return true;
    }
    if (m_leave_stage == 99) return false;
    // Through the pause menu to the main menu; again from the start when it did not take.
    if (m_leave_stage == 0 || now > m_leave_at + 10.0f) {
      if (desktop) press_key(in::key::escape);
      else tap_button_named(g, "/touch_canvas/pause_button");
      // The stage moves on even if the pause button could not be tapped; the menu item is then not
      // found below and the stage falls back to 0 for another try.
      m_leave_stage = 1;
      m_leave_at = now + 0.8f;
      return true;
    }
    if (tap_button_named(g, "/pause_menu/parent/item_3")) {
      // Ten seconds for the scene to change before anything more is tried.
      m_leave_at = now + 10.0f;
      return true;
    }
    m_leave_stage = 0;
    return false;
  }
  if (scene == "main_menu_scene") {
    // At most one try a second.
    m_leave_at = now + 1.0f;
    // The dialog is tried first, since it may stand over the menu. Then Continue in nine tries of
    // ten, and New Game in the tenth or when Continue cannot be tapped.
    if (tap_button_named(g, "/new_game_dialog/parent/continue")) return true;
    if (!chance(0.1f) && tap_button_named(g, "/menu_ui/parent/continue")) return true;
    return tap_button_named(g, "/menu_ui/parent/new_game");
  }
  return false;
}

// One draw r from 0 to 100 falls into bands of rising limits, so outside a step 45 in 100 go to a
// button, the next 37 to a tap anywhere, and so on. An action that cannot be done falls through to
// the next band. All draws share one generator, so adding or reordering one changes what a seed
// plays from there on.
void monkey::choose(gesture& g, bool gameplay) {
  const vec2 size = in::screen_size();
  const vec2 anywhere(uniform(0.0f, size.x - 1.0f), uniform(0.0f, size.y - 1.0f));
  const bool desktop = engine::current_launch().has("--desktop-controls");
  const float r = uniform(0.0f, 100.0f);
  // Counted down in begin_frame() only while finger 0 is free, so the pause comes after the
  // gesture, not during it.
  m_idle = pick(gameplay ? 12 : 25);
  if (!gameplay) {
    if (r < 45.0f && tap_some_button(g)) return;
    if (r < 82.0f) return start_touch(g, anywhere, 2 + pick(5), vec2(0.0f), gesture::kind::tap);
    if (r < 90.0f) {
      const int frames = 5 + pick(30);
      return start_touch(g, anywhere, frames, vec2(uniform(-20.0f, 20.0f), uniform(-20.0f, 20.0f)), gesture::kind::drag);
    }
    if (r < 96.0f) return press_key(k_keys[pick(static_cast<int>(std::size(k_keys)))]);
    // A mouse click does not go through start_touch(), so the Quit button has to be checked for
    // here.
    if (!m_mouse_down && !over_forbidden(anywhere)) {
      char e[120];
      std::snprintf(e, sizeof e, "\"mouse_button\": 0, \"down\": true, \"x\": %.9g, \"y\": %.9g", anywhere.x / size.x,
                    anywhere.y / size.y);
      // The pointer moves first, so that the press lands on the chosen point.
      in::control::mouse_move(anywhere, anywhere - in::mouse_position());
      in::control::mouse_button(0, true);
      record(e);
      m_mouse_down = true;
      m_mouse_frames = 2 + pick(5);
    }
    return;
  }
  // In a step.
  if (r < 18.0f && tap_some_button(g)) return;
  if (r < 28.0f) return start_touch(g, anywhere, 2 + pick(5), vec2(0.0f), gesture::kind::tap);
  if (desktop) {
    if (r < 55.0f) {
      // Looking: the mouse moved one way for a while.
      m_look = vec2(uniform(-25.0f, 25.0f), uniform(-15.0f, 15.0f));
      m_look_frames = 5 + pick(40);
      // As long as the look itself, so that no new choice cuts into it.
      m_idle = m_look_frames;
      return;
    }
    if (r < 75.0f) return press_key(k_keys[8 + pick(4)]);
    if (r < 90.0f && !m_mouse_down) {
      // Pressed where the pointer already is, and held for 10 to 159 frames.
      in::control::mouse_button(0, true);
      record("\"mouse_button\": 0, \"down\": true");
      m_mouse_down = true;
      m_mouse_frames = 10 + pick(150);
      return;
    }
    return press_key(k_keys[pick(static_cast<int>(std::size(k_keys)))]);
  }
  if (r < 45.0f) {
    // Looking: a drag over the open view.
    const int frames = 8 + pick(50);
    return start_touch(g, anywhere, frames, vec2(uniform(-12.0f, 12.0f), uniform(-8.0f, 8.0f)), gesture::kind::drag);
  }
  // Finds the window point of a control's centre. Unlike tappable() it does not ask for a button,
  // so it also serves for the stick's knob.
  auto centre_of = [](const char* path, vec2& at) {
    auto* o = engine::find_object(path);
    auto* rt = o && o->active_in_hierarchy() ? o->get_component<engine::ui::rect_transform>() : nullptr;
    auto* root = o ? engine::ui::canvas::root_of(*o) : nullptr;
    if (!rt || !root) return false;
    vec2 c[4];
    rt->canvas_corners(c);
    const vec2 screen = in::screen_size();
    // The canvas positions of two opposite window corners give the scale, turned round below. If
    // they are 0 and 1280 on a window 1920 wide, a centre at 640 is halfway and lands on pixel
    // 960; a flipped axis works out too.
    const vec2 t0 = root->window_to_target(vec2(0.0f)), t1 = root->window_to_target(screen);
    // A canvas with no extent would make the division below blow up.
    if (std::fabs(t1.x - t0.x) < 1e-3f || std::fabs(t1.y - t0.y) < 1e-3f) return false;
    at = ((c[0] + c[2]) * 0.5f - t0) / (t1 - t0) * screen;
    return true;
  };
  vec2 at;
  if (r < 70.0f && centre_of("/touch_canvas/joystick/knob", at)) {
    // The stick, pushed one way and held, the fire button often held with the other thumb.
    const int frames = 15 + pick(120);
    const float a = uniform(0.0f, 6.2832f);
    const vec2 dir(std::cos(a), std::sin(a));
    // The touch begins on the knob and drifts 2 to 8 pixels a frame in one direction.
    start_touch(g, at, frames, dir * uniform(2.0f, 8.0f), gesture::kind::drag);
    g.frames_left = frames;
    // The second finger is used only here, and only when its last hold has ended.
    if (m_fingers[1].what == gesture::kind::none && chance(0.4f) && centre_of("/touch_canvas/fire_button", at))
      start_touch(m_fingers[1], at, 10 + pick(150), vec2(0.0f), gesture::kind::hold);
    return;
  }
  if (r < 88.0f && centre_of("/touch_canvas/fire_button", at))
    return start_touch(g, at, 10 + pick(150), vec2(0.0f), gesture::kind::hold);
  if (r < 93.0f && centre_of(chance(0.5f) ? "/touch_canvas/up_button" : "/touch_canvas/down_button", at))
    return start_touch(g, at, 10 + pick(60), vec2(0.0f), gesture::kind::hold);
  press_key(k_keys[pick(static_cast<int>(std::size(k_keys)))]);
}

void monkey::begin_frame() {
  if (m_deadline > 0.0 && wall_seconds() >= m_deadline) {
    engine::display::quit();
    // Cleared so that quit() is asked for once, though frames may still follow.
    m_deadline = 0.0;
  }
  // Before any new press, so that a key or button is down for at least one whole frame.
  release_keys();
  if (m_look_frames > 0) {
    --m_look_frames;
    in::control::mouse_move(in::mouse_position() + m_look, m_look);
    char e[96];
    std::snprintf(e, sizeof e, "\"mouse_delta\": [%.9g, %.9g]", m_look.x, m_look.y);
    record(e);
  }
  const float now = engine::time::now();
  auto* active = engine::scene_manager::get_active_scene();
  const std::string scene = active ? active->name() : std::string();
  // A new active scene starts the stay and the way out from the beginning and takes the controls
  // back from the autopilot.
  if (scene != m_scene) {
    m_scene = scene;
    m_scene_since = now;
    m_leave_stage = 0;
    m_leave_at = 0.0f;
    set_autopilot(false);
    // How long a player stays before moving on.
    m_stay = scene == "level_base_scene" ? uniform(40.0f, 150.0f) : uniform(15.0f, 45.0f);
    if (m_max_stay > 0.0f) m_stay = std::min(m_stay, m_max_stay);
  }
  // Both counters rise together, so this stay's frames are contained in the scene's total;
  // on_scene_loaded() relies on that when it moves them to a step.
  if (!m_stay_scene.empty()) {
    ++m_stay_frames;
    ++m_frames_in[m_stay_scene];
  }
  gesture& g = m_fingers[0];
  // Run even while the autopilot has the controls, so that a touch already begun still gets its
  // end.
  for (auto& f : m_fingers) run(f);
  // Set before choose() can start the second finger; with both at 0 the game would take them for
  // the same touch.
  m_fingers[1].finger = 1;
  // Tried even while the autopilot plays. The empty branches are meant: the condition itself does
  // the work, and a true result skips the rest.
  if (g.what == gesture::kind::none && tap_advert_close(g)) {
  } else if (g.what == gesture::kind::none && !m_autopilot_on && now - m_scene_since > m_stay &&
             leave_scene(g, scene)) {
  } else if (g.what == gesture::kind::none && !m_autopilot_on && --m_idle <= 0) {
    choose(g, scene == "level_base_scene");
  }
  ++m_frame;
}

}  // namespace pellimor
