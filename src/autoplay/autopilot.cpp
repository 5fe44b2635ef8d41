#include "autoplay/autopilot.hpp"

#include <cmath>
#include <cstdio>
#include <limits>

#include "autoplay/autopilot_boss.hpp"
#include "autoplay/autopilot_tubby.hpp"
#include "flow/level_controller.hpp"
#include "frame/help_lib.hpp"
#include "frame/instrument_table.hpp"
#include "frame/kinds.hpp"
#include "instruments/instrument.hpp"
#include "menus/pause_ui.hpp"
#include "platform/app/launch_options.hpp"
#include "platform/core/log.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "story/scan_result_ui.hpp"
#include "things/thing.hpp"
#include "view/gameplay_camera.hpp"

namespace pellimor {

namespace {
namespace in = engine::input;
using engine::vec3;

const engine::option_registration k_option(autopilot::c_option, false,
                                           "play the gameplay steps by itself (test tool and attract mode)");
const engine::option_registration k_trace_option("--autoplay-trace", false, "log what the autopilot decides");
// Before the pointer events are read (order 20), after the devices.
const engine::subsystem_registration<autopilot> k_service(5);

autopilot* s_live = nullptr;
bool s_hands_off = false;

struct action_style {
  float standoff;  // where to stand from the target
  float reach;     // how far the instrument acts (a little short of its ray)
  float timeout;   // seconds before a task is given up
};
action_style style_of(autopilot::action a) {
  switch (a) {
    case autopilot::action::scan: return {2.6f, 5.2f, 22.0f};
    case autopilot::action::grab: return {1.5f, 2.6f, 14.0f};
    case autopilot::action::cut: return {1.35f, 2.6f, 25.0f};
    case autopilot::action::burn: return {2.2f, 5.2f, 15.0f};
    case autopilot::action::flush: return {2.2f, 5.2f, 14.0f};
    case autopilot::action::visit: return {0.6f, 1.4f, 25.0f};
    default: return {2.0f, 3.0f, 10.0f};
  }
}
const char* name_of(autopilot::action a) {
  const char* names[] = {"none", "scan", "grab", "cut", "burn", "flush", "visit"};
  return names[static_cast<int>(a)];
}

void trace(const std::string& line) {
  if (engine::current_launch().has("--autoplay-trace"))
    engine::log::info("autoplay: [" + std::to_string(engine::time::frame_count()) + "] " + line);
}

float ray_of(int instrument) { return instrument_of(instrument).reach; }

in::key key_of(int instrument) {
  return static_cast<in::key>(static_cast<int>(in::key::alpha0) + (instrument_of(instrument).key - '0'));
}

float angle_between(const vec3& a, const vec3& b) {
  // Rounding can push the dot product of two unit vectors just past 1, where acos gives NaN; the
  // clamp prevents that.
  const float d = engine::math::clamp(glm::dot(engine::math::normalized(a), engine::math::normalized(b)), -1.0f, 1.0f);
  return std::acos(d) * engine::math::rad2deg;
}
}  // namespace

bool autopilot::start(const engine::launch_options& o) {
  if (!o.has(c_option)) return false;
  // It plays as at a desk: the desktop controls take keys and the mouse.
  if (!o.has("--desktop-controls")) {
    // This is a copy of the launch options, so the added flag counts only once the copy is set
    // back.
    auto l = engine::current_launch();
    l.extra["--desktop-controls"] = "";
    engine::set_current_launch(l);
  }
  s_live = this;
  // The listener is never removed, so a second start must not add another, or every load would be
  // handled twice.
  static bool listening = false;
  if (!listening) {
    listening = true;
    engine::scene_manager::add_loaded_listener([](const std::string& name) {
      if (s_live) s_live->on_scene_loaded(name);
    });
  }
  engine::log::info("autoplay: on");
  return true;
}

void autopilot::shutdown() {
  end_step_timing("unfinished");
  engine::log::info("autoplay: " + std::to_string(m_frames) + " frames in all");
  m_hands.reset();
  s_live = nullptr;
}

void autopilot::on_scene_loaded(const std::string& name) {
  // Every load may have replaced the objects the autopilot remembers.
  m_reset_pending = true;
  m_story.on_scene_loaded(name);
  if (name == "scan_result_scene") return;
  if (name == "level_base_scene") {
    end_step_timing("");
    m_step_open = true;
    m_step_name.clear();
    m_step_frame = m_frames;
    m_step_time = engine::time::now();
    m_wall_time = 0.0;
    return;
  }
  if (m_step_open && m_step_name.empty()) {
    m_step_name = name;
    return;
  }
  end_step_timing("");
}

void autopilot::end_step_timing(const char* why) {
  if (!m_step_open) return;
  m_step_open = false;
  // The run ended as a base scene loaded, before any step of it began.
  if (m_step_name.empty() && m_frames == m_step_frame) return;
  char line[256];
  std::snprintf(line, sizeof line, "autoplay: step %s: %llu frames, %.1f s (against the wall %.1f s)%s%s",
                m_step_name.empty() ? "?" : m_step_name.c_str(), static_cast<unsigned long long>(m_frames - m_step_frame),
                engine::time::now() - m_step_time, m_wall_time, *why ? " " : "", why);
  engine::log::info(line);
}

void autopilot::new_step() {
  m_eyes.forget();
  m_route.clear();
  m_task = {};
  m_done.clear();
  m_skipped.clear();
  m_gave_up.clear();
  m_hands.reset();
  m_in_step = false;
  m_frame_set = false;
  m_held = 0;
  m_s = 0.0f;
}

autopilot::action autopilot::action_for(const autopilot_eyes::seen& s) {
  const kind_record& kind = kind_of(s.kind);
  switch (kind.plan) {
    case kind_plan::cut: return action::cut;
    case kind_plan::burn: return action::burn;
    case kind_plan::burn_when_fought: return autopilot_boss::fought(s) ? action::burn : action::none;
    // A closed shell: swim up to it and see.
    case kind_plan::visit: return action::visit;
    // The flusher takes the pearl wherever it lies.
    case kind_plan::flush: return action::flush;
    case kind_plan::by_hand: break;
  }
  if (!kind.grab) return action::none;
  if (autopilot_eyes::is_loose(s)) return action::flush;
  if (kind.pluck) return action::grab;
  return action::none;
}

bool autopilot::ends_step(thing_type k) { return kind_of(k).ends_step; }

int autopilot::instrument_for(action a) {
  switch (a) {
    case action::scan: return instrument_id("scanner");
    case action::grab: return instrument_id("grabber");
    case action::cut: return instrument_id("cutter");
    case action::burn: return instrument_id("laser");
    case action::flush: return instrument_id("flusher");
    default: return c_empty_hand;
  }
}

void autopilot::set_hands_off(bool off) { s_hands_off = off; }

void autopilot::begin_frame() {
  ++m_frames;
  if (s_hands_off) {
    if (!m_let_go) m_hands.reset();
    m_let_go = true;
    m_reset_pending = true;
    return;
  }
  m_let_go = false;
  if (m_reset_pending) {
    m_reset_pending = false;
    new_step();
  }
  if (clear_the_way()) {
    m_hands.set_fire(false);
    m_hands.apply(false);
    m_was_playing = false;
    return;
  }
  auto* cam = engine::world::instance().find("/3d_camera");
  if (!cam || !gameplay_camera::get()) {
    m_story.frame(m_hands);
    m_hands.apply(false);
    return;
  }
  if (!m_in_step) {
    if (!m_route.read_from_scene()) return;
    m_in_step = true;
    m_s = m_route.project(cam->transform().position());
    m_progress_check_s = m_s;
    m_progress_check_time = engine::time::now();
  }
  m_eye = cam->transform().position();
  m_view = cam->transform().rotation();
  m_forward = m_view * vec3(0, 0, 1);
  const float now = engine::time::now();

  const bool prompt = autopilot_eyes::continue_prompt_shown();
  const bool playing = autopilot_eyes::step_playing() && !prompt;
  if (playing && !m_frame_set) {
    m_frame = m_view;
    m_frame_set = true;
  }
  m_hands.observe(m_view, m_frame, playing && m_was_playing);
  if (playing && m_was_playing && m_hands.moving()) {
    const float dt = engine::time::delta();
    if (dt > 0.0f && glm::length(m_eye - m_last_eye) < c_still_speed * dt) m_wall_time += dt;
  }
  m_last_eye = m_eye;
  if (prompt) {
    // A scan result ends the scan under way.
    auto* result = scan_result_ui::get();
    if (result && result->game_object().active_in_hierarchy() && m_task.target && m_task.what == action::scan) {
      m_scanned.insert(m_task.target->kind);
      finish_task(false);
    }
    m_hands.set_fire(false);
    if (now - m_tap_at > 0.2f) {
      m_hands.tap_pointer();
      m_tap_at = now;
    }
  } else if (playing) {
    play_frame();
  } else {
    m_hands.set_fire(false);
  }
  m_hands.apply(playing);
  m_was_playing = playing;
}

bool autopilot::clear_the_way() {
  const float now = engine::time::now();
  const bool due = now - m_way_at > c_way_interval;
  // An overlay of the advert layer: close or cancel it, else take what it offers.
  engine::ui::button* best = nullptr;
  engine::vec2 best_at(0.0f);
  int best_rank = 99;
  for (auto* b : engine::world::instance().find_objects_of_type<engine::ui::button>()) {
    auto* root = engine::ui::canvas::root_of(b->game_object());
    engine::vec2 at;
    if (!root || root->m_sort_order < c_overlay_sort_order || !autopilot_eyes::tap_point(*b, at)) continue;
    const std::string& name = b->game_object().name();
    const int rank = name == "close" ? 0 : name == "cancel" ? 1 : name == "ok" ? 2 : 3;
    if (rank < best_rank) {
      best_rank = rank;
      best = b;
      best_at = at;
    }
  }
  if (best) {
    if (due) {
      trace("closes the overlay's " + best->game_object().name());
      m_hands.tap_pointer_at(best_at);
      m_way_at = now;
    }
    return true;
  }
  // The pause menu and the screens behind it: back out, then continue.
  auto* lc = level_controller::get();
  if (!lc || lc->game_state() != level_controller::c_pause_state) return false;
  if (due) {
    auto* pause = pause_ui::get();
    if (pause && pause->m_menu_state != pause_ui::c_state_list) {
      m_hands.tap(in::key::escape);
    } else if (pause && pause->m_pickwalker.m_index != pause_ui::c_item_continue) {
      m_hands.tap(in::key::up_arrow);
    } else {
      m_hands.tap(in::key::enter);
    }
    trace("gets out of the pause menu");
    m_way_at = now;
  }
  return true;
}

void autopilot::play_frame() {
  const float now = engine::time::now();
  m_eyes.look(m_eye, m_forward);
  m_s = m_route.project(m_eye, m_s, 4.0f);
  // Far off the way where it thinks it is (it was read before the view was put at the step's
  // entry, or the view was moved): found again over the whole route.
  if (glm::length(m_route.point_at(m_s) - m_eye) > c_lost_distance) {
    const float found = m_route.project(m_eye);
    trace("lost at " + std::to_string(m_s) + ", found again at " + std::to_string(found));
    m_s = found;
    m_progress_check_s = m_s;
  }
  if (m_task.target) {
    const auto st = style_of(m_task.what);
    if (!m_task.target->active) {
      finish_task(true);
    } else if (now - m_task.started > st.timeout && !autopilot_boss::fought(*m_task.target)) {
      skip(m_task.target->t);
      trace("  gave up");
      finish_task(false);
    }
  }
  // A flush that did not take: the thing lies still where it was.
  for (auto it = m_done.begin(); it != m_done.end();) {
    auto* s = m_eyes.find(it->first);
    if (s && s->active && s->speed < 0.15f && now - it->second > 5.0f && autopilot_eyes::is_loose(*s))
      it = m_done.erase(it);
    else
      ++it;
  }
  if (!m_task.target) choose_task();
  if (m_task.target)
    run_task();
  else
    travel();
  if (m_held == instrument_id("laser") && shell_in_the_line()) m_hands.set_fire(false);
}

bool autopilot::shell_in_the_line() {
  // The shotgun shell goes off under the beam. The view may still turn a little this frame,
  // so anywhere near the crosshair counts.
  auto* under = autopilot_eyes::under_crosshair(m_eye, m_forward, ray_of(instrument_id("laser")));
  if (under && under->m_thing_type == thing_type::shotgun_shell) return true;
  for (auto* s : m_eyes.things()) {
    if (s->kind != thing_type::shotgun_shell) continue;
    const vec3 to = s->position - m_eye;
    const float d = glm::length(to);
    if (d > ray_of(instrument_id("laser")) + 1.0f) continue;
    const float size = std::atan2(s->radius * 3.0f, std::max(d, 0.1f)) * engine::math::rad2deg;
    if (angle_between(m_forward, to) < c_shell_margin_degrees + size) return true;
  }
  return false;
}

void autopilot::skip(thing* t) {
  // Tried again later, from wherever the view has got to by then; given up on twice (sunk in a
  // fold out of every line of sight, say), it is left where it is.
  const bool twice = ++m_gave_up[t] >= 2;
  m_skipped[t] = twice ? std::numeric_limits<float>::max() : engine::time::now() + c_skip_time;
}

bool autopilot::skipped(thing* t) const {
  // Expired entries are left in the map; they simply stop counting, and skip() overwrites them if
  // the thing is set aside again.
  auto it = m_skipped.find(t);
  return it != m_skipped.end() && engine::time::now() < it->second;
}

bool autopilot::allowed_last() const {
  // What ends the step goes last, at the end of the way, with nothing else in sight.
  if (m_s < m_route.length() - 9.0f) return false;
  for (auto* s : const_cast<autopilot_eyes&>(m_eyes).things()) {
    if (ends_step(s->kind) || m_done.count(s->t) || skipped(s->t)) continue;
    // What is left far behind stays there.
    if (glm::length(s->position - m_eye) > 12.0f) continue;
    if (!m_scanned.count(s->kind) || action_for(*s) != action::none) {
      if (m_frames % 300 == 0) trace("the last one waits for " + s->t->game_object().name());
      return false;
    }
  }
  return true;
}

bool autopilot::choose_task() {
  autopilot_eyes::seen* best = nullptr;
  action best_action = action::none;
  float best_score = 1e9f;
  for (auto* s : m_eyes.things()) {
    if (m_done.count(s->t) || skipped(s->t)) continue;
    action a = m_scanned.count(s->kind) ? action_for(*s) : action::scan;
    if (a == action::none) continue;
    if (ends_step(s->kind) && a != action::scan && !allowed_last()) continue;
    // Something still moving is settling, or being flushed already.
    if (a == action::flush && s->speed > 0.3f) continue;
    const float d = glm::length(s->position - m_eye);
    if (d > (autopilot_boss::fought(*s) ? autopilot_boss::c_sight : 10.0f)) continue;
    float score = d + (instrument_for(a) == m_held ? 0.0f : 1.5f);
    if (autopilot_boss::fought(*s)) score -= 100.0f;  // while the monster stands, nothing else matters
    // Things far behind wait for the next look back.
    if (m_route.project(s->position, m_s, 10.0f) < m_s - 3.0f) score += 2.0f;
    if (score < best_score) {
      best_score = score;
      best = s;
      best_action = a;
    }
  }
  if (!best) return false;
  if (autopilot_boss::beyond_the_wall(*best, m_route.point_at(m_route.project(best->position, m_s, 10.0f)))) {
    m_skipped[best->t] = 1e30f;
    trace(best->t->game_object().name() + " lies beyond the wall");
    return false;
  }
  trace(std::string(name_of(best_action)) + " " + best->t->game_object().name() + " at " +
        std::to_string(glm::length(best->position - m_eye)) + " (route " + std::to_string(m_s) + ")");
  m_task = {};
  m_task.target = best;
  m_task.what = best_action;
  m_task.started = engine::time::now();
  m_task.start_position = best->position;
  return true;
}

// With done set, the target enters m_done and choose_task() passes over it. Without it the thing
// stays open for another task.
void autopilot::finish_task(bool done) {
  if (m_task.target)
    trace(std::string("  ") + (done ? "done " : "end ") + name_of(m_task.what) + " " + m_task.target->t->game_object().name());
  if (done && m_task.target) m_done[m_task.target->t] = engine::time::now();
  m_hands.set_fire(false);
  m_task = {};
}

bool autopilot::instrument_out(int id) const {
  auto* c = dynamic_cast<engine::component*>(instrument::find(id));
  return c && c->transform().local_position().z > 0.3f;
}

bool autopilot::ready_instrument(int id) {
  const float now = engine::time::now();
  if (m_held == id && now - m_switch_asked_at > 0.75f && instrument_out(id)) return true;
  m_hands.set_fire(false);
  if (m_hands.fire_held()) return false;  // no switching while firing
  const bool asked_recently = m_held == id && now - m_switch_asked_at < 1.5f;
  if (!asked_recently && !(m_held == id && instrument_out(id))) {
    m_hands.tap(key_of(id));
    m_held = id;
    m_switch_asked_at = now;
  }
  return false;
}

void autopilot::move_towards(const vec3& goal, float deadband) {
  const vec3 d = goal - m_eye;
  const float len = glm::length(d);
  // Stops the view from shuttling about its goal, and keeps a zero length out of the division
  // below.
  if (len < deadband) return;
  const vec3 dir = d / len;
  const float x = glm::dot(dir, m_view * vec3(1, 0, 0));
  const float y = glm::dot(dir, m_view * vec3(0, 1, 0));
  const float z = glm::dot(dir, m_view * vec3(0, 0, 1));
  // Each axis is judged alone, so several keys can be held together: a direction of (0.6, 0, 0.8)
  // in view axes holds w and d, while (0.2, 0, 0.98) holds only w.
  const float th = 0.3f;
  if (z > th) m_hands.hold(in::key::w);
  if (z < -th) m_hands.hold(in::key::s);
  if (x > th) m_hands.hold(in::key::d);
  if (x < -th) m_hands.hold(in::key::a);
  if (y > th) m_hands.hold(in::key::e);
  if (y < -th) m_hands.hold(in::key::q);
}

vec3 autopilot::standoff_goal(const autopilot_eyes::seen& s, float standoff) const {
  const float at = m_route.project(s.position, m_s, 10.0f);
  const vec3 c = m_route.point_at(at);
  const vec3 t = m_route.tangent_at(at) * (m_s <= at ? -1.0f : 1.0f);  // back towards the view
  const vec3 lateral = s.position - c;
  const float lat = glm::length(lateral);
  if (lat <= standoff + 0.3f) {
    // Chosen so that the goal on the centre line is exactly standoff away: with standoff 1.5 and
    // lat 1.2, back is 0.9. As lat may exceed standoff by up to 0.3 here, the max keeps the root
    // from going negative.
    const float back = std::sqrt(std::max(0.0f, standoff * standoff - lat * lat));
    return c + t * back;
  }
  // Far from the middle (a wide chamber): stand off at an angle, never right over the thing,
  // where the view could not look down at it.
  const vec3 in = -lateral / lat;
  return s.position + engine::math::normalized(in + t) * standoff;
}

void autopilot::run_task() {
  const float now = engine::time::now();
  autopilot_eyes::seen& s = *m_task.target;
  const action a = m_task.what;
  const int id = instrument_for(a);
  auto st = style_of(a);
  if (a != action::scan) {
    st.standoff += autopilot_tubby::skin_margin(s);
    st.reach += autopilot_tubby::skin_margin(s);
  }
  if (autopilot_boss::fought(s)) st.standoff = autopilot_boss::c_standoff;
  const vec3 to = (autopilot_boss::fought(s) ? autopilot_boss::aim_point(*s.t) : s.position) - m_eye;
  const float dist = glm::length(to);
  const bool in_range = dist <= st.reach;
  // The view cannot look straight down or up: a thing under it needs a step aside.
  const bool too_steep = std::fabs(autopilot_hands::yaw_pitch(to, m_frame).y) > 65.0f;
  if (!in_range || dist > st.standoff + 1.0f || too_steep) move_towards(standoff_goal(s, st.standoff), 0.25f);
  if (a == action::visit) {
    // Close by, hands off: wait and watch what it does.
    m_hands.set_fire(false);
    m_hands.look_towards(to, m_frame, 8.0f);
    if (dist <= st.reach && m_task.close_since < 0.0f) m_task.close_since = now;
    if (m_task.close_since >= 0.0f && now - m_task.close_since > c_watch_time) {
      m_done[s.t] = now;
      finish_task(false);
    }
    return;
  }
  if (!ready_instrument(id)) {
    m_hands.look_towards(to, m_frame, 10.0f);
    return;
  }
  const bool on_target = autopilot_eyes::under_crosshair(m_eye, m_forward, ray_of(id)) == s.t;
  const bool firing = m_hands.fire_held();

  if (a == action::grab && m_task.fired_at >= 0.0f) {
    // Pulling: swing the view away from the wall until the wall lets go of the thing, which
    // then flies off; let go and watch whether it stays off.
    if (firing) {
      // The pull that tears a thing out snaps the wall back at once; both move fast, so only
      // where the thing ends up tells them apart.
      if (now - m_task.fired_at > 0.45f) {
        m_hands.set_fire(false);
        s.ignore_moves_until = now + 0.9f;
        m_task.released_at = now;
        return;
      }
      m_hands.look_towards(m_forward + m_task.pull_direction * 0.16f, m_frame, 10.0f);
      m_hands.set_fire(true);
      return;
    }
    if (now - m_task.released_at < 1.0f) return;
    if (s.torn_loose) {
      trace("  torn loose " + s.t->game_object().name());
      m_task = {};  // loose now: a flush later
    } else if (++m_task.attempts >= 3) {
      skip(s.t);
      trace("  could not tear " + s.t->game_object().name());
      m_task = {};
    } else {
      m_task.fired_at = -1.0f;
    }
    return;
  }

  m_hands.look_towards(to, m_frame, 12.0f);
  const float tolerance = engine::math::clamp(std::atan2(s.radius, std::max(dist, 0.1f)) * engine::math::rad2deg * 0.8f, 1.0f, 8.0f);
  const bool aligned = angle_between(m_forward, to) < tolerance;
  if (m_frames % 30 == 0) {
    auto* under = autopilot_eyes::under_crosshair(m_eye, m_forward, ray_of(id));
    trace("    " + std::string(name_of(a)) + " dist " + std::to_string(dist) + " off " + std::to_string(angle_between(m_forward, to)) +
          " tol " + std::to_string(tolerance) + " under " + (under ? under->game_object().name() : std::string("-")) +
          (firing ? " firing" : "") + " want " + std::to_string(autopilot_hands::yaw_pitch(to, m_frame).x) + "," +
          std::to_string(autopilot_hands::yaw_pitch(to, m_frame).y) + " have " +
          std::to_string(autopilot_hands::yaw_pitch(m_forward, m_frame).x) + "," +
          std::to_string(autopilot_hands::yaw_pitch(m_forward, m_frame).y) + " gain " + m_hands.describe());
  }

  switch (a) {
    case action::scan:
      // Held until the result shows; holding, no kind's progress drains.
      m_hands.set_fire(firing ? true : (in_range && on_target && aligned));
      break;
    case action::cut:
    case action::burn: {
      bool fire = in_range && on_target;
      if (firing && !on_target) {
        // Off the target the blade or the beam works on the wall: not for long.
        if (m_task.off_target_since < 0.0f) m_task.off_target_since = now;
        fire = now - m_task.off_target_since < 0.2f;
      } else {
        m_task.off_target_since = -1.0f;
      }
      m_hands.set_fire(fire);
      break;
    }
    case action::grab:
      if (in_range && on_target && aligned) {
        m_hands.set_fire(true);
        m_task.fired_at = now;
        s.ignore_moves_until = now + 10.0f;
        const float at = m_route.project(s.position, m_s, 10.0f);
        vec3 pull = engine::math::project_on_plane(m_route.point_at(at) - s.position, m_forward);
        if (glm::length(pull) < 0.05f) pull = m_view * vec3(0, 1, 0);
        m_task.pull_direction = engine::math::normalized(pull);
      }
      break;
    case action::flush:
      // The water has taken it when it keeps drifting off.
      m_task.moving_frames = firing && s.speed > 0.8f ? m_task.moving_frames + 1 : 0;
      if (m_task.moving_frames >= 5) {
        m_done[s.t] = now;
        finish_task(false);
        return;
      }
      // In reach and aimed at, yet the wall is in the way for seconds: it has sunk into a fold
      // or been thrown through the wall, out of reach for the rest of the step.
      if (in_range && aligned && !on_target && !autopilot_eyes::clear_line(m_eye, s.position, s.t)) {
        if (m_task.walled_since < 0.0f) m_task.walled_since = now;
        if (now - m_task.walled_since > c_walled_time) {
          trace("  behind the wall " + s.t->game_object().name());
          m_gave_up[s.t] = 1;
          skip(s.t);
          finish_task(false);
          return;
        }
      } else {
        m_task.walled_since = -1.0f;
      }
      if (firing && !on_target) {
        if (m_task.off_target_since < 0.0f) m_task.off_target_since = now;
        m_hands.set_fire(now - m_task.off_target_since < 0.5f);
      } else {
        m_task.off_target_since = -1.0f;
        m_hands.set_fire(in_range && on_target);
      }
      break;
    default:
      break;
  }
}

void autopilot::travel() {
  const float now = engine::time::now();
  m_hands.set_fire(false);
  const float L = m_route.length();
  if (m_s > L - 1.5f) {
    // The end of the way: look round for anything left.
    if (m_frames % 300 == 0) {
      std::string left;
      for (auto* t : m_eyes.things())
        left += " " + t->t->game_object().name() + (m_done.count(t->t) ? "(done)" : "") + (skipped(t->t) ? "(skipped)" : "") +
                "@" + std::to_string(glm::length(t->position - m_eye)) + "v" + std::to_string(t->speed);
      trace("at the end, seen:" + left + " s " + std::to_string(m_s) + "/" + std::to_string(L));
    }
    const vec3 side = m_view * vec3(1, 0, 0);
    m_hands.look_towards(m_forward + side * 0.08f, m_frame, 5.0f);
    // The way out may lie right at the end.
    move_towards(m_route.point_at(L), 0.4f);
    return;
  }
  const vec3 ahead = m_route.point_at(std::min(L, m_s + 3.0f));
  m_hands.look_towards(ahead - m_eye, m_frame, 6.0f);
  move_towards(m_route.point_at(std::min(L - 1.0f, m_s + 1.5f)), 0.15f);
  // Caught on a fold: slip up or down past it.
  if (now - m_progress_check_time > 4.0f) {
    if (m_s - m_progress_check_s < 0.3f) m_hands.hold(std::fmod(now, 8.0f) < 4.0f ? in::key::e : in::key::q);
    m_progress_check_s = m_s;
    m_progress_check_time = now;
  }
}

}  // namespace pellimor
