/*
 * Keeps the autopilot's record of one step: which things have come into view, where they are now,
 * how fast they move and whether they have come off the wall. Each look walks the world's things,
 * adds a record for a new one that passes the range, cone and line-of-sight tests, and refreshes
 * the records it already has. The other queries read those records or the live state of the
 * panels, fades and buttons. Records stay until they are forgotten, so that has to happen before
 * another step's things are looked at.
 */
#include "autoplay/autopilot_eyes.hpp"

#include <cmath>

#include "frame/help_lib.hpp"
#include "frame/kinds.hpp"
#include "frame/physics_layers.hpp"
#include "instruments/instrument_desc_ui.hpp"
#include "instruments/instrument_lib.hpp"
#include "menus/fade_from_black_graphic.hpp"
#include "menus/fade_to_black_graphic.hpp"
#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/event_system.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/text.hpp"
#include "story/scan_result_ui.hpp"
#include "things/thing.hpp"

namespace pellimor {

using engine::vec2;
using engine::vec3;
namespace in = engine::input;

namespace {
// The middle of the first collider of the thing and a rough radius.
void aim_point(const thing& t, vec3& centre, float& radius) {
  auto& o = t.game_object();
  auto* c = o.get_component_in_children<engine::collider>();
  const vec3 scale = o.transform().lossy_scale();
  const float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  // Without a collider the object's own position has to do, with a radius of 0.1 times its largest
  // scale.
  if (!c) {
    centre = o.transform().position();
    radius = 0.1f * s;
    return;
  }
  centre = c->transform().transform_point(c->m_center);
  radius = 0.1f * s;
  if (auto* sp = dynamic_cast<engine::sphere_collider*>(c)) radius = sp->m_radius * s;
  if (auto* cp = dynamic_cast<engine::capsule_collider*>(c)) radius = cp->m_radius * s;
  // A box counts by its narrower horizontal half: size 2 x 5 x 1 at scale 2 gives a radius of 1.
  if (auto* b = dynamic_cast<engine::box_collider*>(c)) radius = 0.5f * std::min(b->m_size.x, b->m_size.z) * s;
}
}  // namespace

// Both containers are emptied together because the index holds positions in the list. The negative
// time makes the next look start without a time step.
void autopilot_eyes::forget() {
  m_seen.clear();
  m_index.clear();
  m_last_time = -1.0f;
}

bool autopilot_eyes::clear_line(const vec3& eye, const vec3& point, const thing* target) {
  const vec3 d = point - eye;
  const float len = glm::length(d);
  if (len < 1e-3f) return true;
  engine::raycast_hit hit;
  if (!engine::physics::raycast(eye, d / len, len, physics_layers::aim_mask(), hit)) return true;
  // A hit in the last 0.25 units counts as reaching the point: for a point 3 away, a hit at 2.8 is
  // clear, while one at 2 is clear only if it belongs to the target.
  if (hit.distance >= len - 0.25f) return true;
  if (!hit.collider) return false;
  return hit.collider->game_object().get_component_in_parent<thing>() == target;
}

thing* autopilot_eyes::under_crosshair(const vec3&, const vec3&, float reach) {
  // What the instruments would act on, aim assist and all.
  const auto aim = instrument_lib::look(reach, physics_layers::aim_mask());
  return aim.hit ? instrument_lib::thing_of(aim.info) : nullptr;
}

void autopilot_eyes::look(const vec3& eye, const vec3& forward) {
  const float now = engine::time::now();
  const float dt = m_last_time >= 0.0f ? std::max(1e-3f, now - m_last_time) : 0.0f;
  m_last_time = now;
  const float cos_cone = std::cos(c_cone_degrees * engine::math::deg2rad);
  for (auto* t : engine::world::instance().find_objects_of_type<thing>(true)) {
    if (t->m_thing_type == thing_type::colon || t->m_thing_type == thing_type::none) continue;
    const bool active = t->game_object().active_in_hierarchy();
    auto it = m_index.find(t);
    if (it == m_index.end()) {
      if (!active) continue;
      vec3 p;
      float r;
      aim_point(*t, p, r);
      const vec3 d = p - eye;
      const float dist = glm::length(d);
      // The cheap tests come first, so a ray is cast only for things in range and inside the cone.
      // The lower distance limit also guards the division.
      if (dist > c_sight || dist < 1e-3f || glm::dot(d / dist, forward) < cos_cone || !clear_line(eye, p, t)) continue;
      seen s;
      s.t = t;
      s.kind = t->m_thing_type;
      s.first_position = s.position = s.last_position = p;
      s.radius = r;
      s.seen_at = now;
      // The index is taken before the push, so it is the place the new record is about to get.
      m_index.emplace(t, m_seen.size());
      m_seen.push_back(s);
      continue;
    }
    // From here on neither range, cone nor line of sight matters: a thing seen once is followed
    // even behind the view.
    seen& s = m_seen[it->second];
    s.active = active;
    if (!active) continue;
    s.last_position = s.position;
    aim_point(*t, s.position, s.radius);
    // Smoothed over frames: a thing at rest that starts moving at 2.5 units per second reads 1.0
    // after one look and 1.6 after two.
    if (dt > 0.0f) s.speed = s.speed * 0.6f + 0.4f * glm::length(s.position - s.last_position) / dt;
    // Measured from where it was first seen, so slow drift adds up too. Once set, the flag stays
    // for the life of the record.
    if (now > s.ignore_moves_until && glm::length(s.position - s.first_position) > 0.3f) s.torn_loose = true;
  }
}

// The pointers lead into the deque, which only grows at its end, so later looks leave them valid;
// forgetting ends them.
std::vector<autopilot_eyes::seen*> autopilot_eyes::things() {
  std::vector<seen*> out;
  for (auto& s : m_seen)
    if (s.active) out.push_back(&s);
  return out;
}

autopilot_eyes::seen* autopilot_eyes::find(thing* t) {
  auto it = m_index.find(t);
  return it == m_index.end() ? nullptr : &m_seen[it->second];
}

bool autopilot_eyes::is_loose(const seen& s) {
  const kind_record& kind = kind_of(s.kind);
  if (kind.is_gib || kind.start_plucked) return true;
  // Having moved counts only for kinds that can be plucked.
  return kind.pluck && s.torn_loose;
}

bool autopilot_eyes::continue_prompt_shown() {
  if (auto* r = scan_result_ui::get())
    if (r->game_object().active_in_hierarchy() && r->m_continue && r->m_continue->is_active_and_enabled()) return true;
  if (auto* d = instrument_desc_ui::get())
    if (d->game_object().active_in_hierarchy() && d->m_continue && d->m_continue->is_active_and_enabled()) return true;
  return false;
}

bool autopilot_eyes::step_playing() {
  auto* fade_in = fade_from_black_graphic::get();
  // A fade that does not exist counts as finished.
  return !(fade_in && fade_in->game_object().active_in_hierarchy()) && !step_ending();
}

bool autopilot_eyes::step_ending() {
  auto* fade_out = fade_to_black_graphic::get();
  return fade_out && fade_out->game_object().active_in_hierarchy();
}

bool autopilot_eyes::tap_point(const engine::ui::button& b, vec2& window_point) {
  auto& o = b.game_object();
  if (!o.active_in_hierarchy() || !b.enabled() || !b.is_interactable()) return false;
  auto* rt = o.get_component<engine::ui::rect_transform>();
  auto* root = engine::ui::canvas::root_of(o);
  if (!rt || !root || !root->is_drawn()) return false;
  vec2 corners[4];
  rt->canvas_corners(corners);
  const vec2 target_centre = (corners[0] + corners[2]) * 0.5f;
  // The canvas maps the window onto its target proportionally.
  const vec2 size = in::screen_size();
  const vec2 t0 = root->window_to_target(vec2(0.0f));
  const vec2 t1 = root->window_to_target(size);
  // A canvas with no extent across the window would make the division below meaningless.
  if (std::fabs(t1.x - t0.x) < 1e-3f || std::fabs(t1.y - t0.y) < 1e-3f) return false;
  // Inverts the linear mapping on each axis: if the window's edges map to -100 and 900, a centre
  // at 400 lies halfway across.
  window_point = (target_centre - t0) / (t1 - t0) * size;
  if (window_point.x < 0 || window_point.y < 0 || window_point.x >= size.x || window_point.y >= size.y) return false;
  auto hits = engine::ui::event_system::raycast_all(window_point);
  if (hits.empty()) return false;
  // The topmost element there must be this button or lie inside it.
  for (auto* t = &hits.front().target->game_object().transform(); t; t = t->parent())
    if (&t->game_object() == &o) return true;
  return false;
}

}  // namespace pellimor
