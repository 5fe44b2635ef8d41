/*
 * Moves a thing between riding the wall, loose physics, the grabber and the flush, mainly by
 * switching its body between kinematic and dynamic. awake caches the parts that start and the
 * later steps rely on. start then builds the fountain, gibs and death explosion ahead of time as
 * inactive objects, so that plucking or blowing up has only to switch them on. Settling and riding
 * the wall meet in m_start_position: the place where a loose thing stops becomes the point that
 * the wall's displacement carries.
 */
#include "things/thing.hpp"

#include "colon/blood_direction.hpp"
#include "colon/colon.hpp"
#include "colon/splat.hpp"
#include "colon/splat_origin.hpp"
#include "frame/gameplay_gameobjects.hpp"
#include "frame/help_lib.hpp"
#include "frame/kinds.hpp"
#include "frame/particle_fx.hpp"
#include "frame/physics_layers.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/scene_loader.hpp"
#include "platform/scene/scene_object.hpp"
#include "settings/help_lib_settings.hpp"
#include "things/blood_fountain.hpp"
#include "things/grabbable.hpp"
#include "things/thing_links.hpp"

namespace pellimor {

using engine::vec3;

void thing::awake() {
  auto& go = game_object();
  const kind_record& kind = kind_of(m_thing_type);

  // Child colliders count too. An object with several colliders is listed once for each in
  // m_obstruction_gos, which only means that its layer is set more than once.
  m_collider = go.get_components_in_children<engine::collider>();
  m_obstruction_gos.clear();
  for (auto* c : m_collider) {
    m_obstruction_gos.push_back(&c->game_object());
    c->game_object().set_layer(physics_layers::named(kind.layer));
  }

  m_rigidbody = go.get_component<engine::rigid_body>();
  m_renderer = go.get_component_in_children<engine::renderer>();
  m_ctransform = &transform();

  m_is_plucked = kind.start_plucked;
  // Kinds that start plucked fall under physics from the beginning; the others are held kinematic
  // until start_pluck frees them.
  if (m_rigidbody) m_rigidbody->set_is_kinematic(!m_is_plucked);
  m_is_flushing = false;

  // The three positions start out equal and then part: settling moves m_start_position, a release
  // moves m_release_position, and m_awake_position keeps the place to go back to.
  m_start_position = m_release_position = m_awake_position = m_ctransform->position();
  m_awake_rotation = m_ctransform->rotation();
}

void thing::start() {
  const kind_record& kind = kind_of(m_thing_type);
  if (kind.ailment && m_counts_as_ailment) thing_links::register_ailment(game_object());

  if (kind.fountain) prepare_blood_fountain();
  if (kind.can_gib()) prepare_gibs();
  if (kind.burst != kind_burst::none) prepare_death_explosion();
  // Starts the settling clock for things that are loose from the beginning; the others get theirs
  // in start_pluck or release_from_grabber.
  if (m_rigidbody && !m_rigidbody->is_kinematic()) m_dynamic_start_time = engine::time::now();
  if (kind.splats != kind_splats::none) prepare_splats();

  engine::transform* marker = nullptr;
  // Read once in world space, so turning the thing later does not turn the direction its gibs are
  // thrown in.
  m_pluck_vector = first_blood_direction_up(marker);
}

// Hands back the transform as well as its up direction because the fountain is placed at the
// marker. Without a marker it is the thing's own transform, so awake must have run.
vec3 thing::first_blood_direction_up(engine::transform*& marker) const {
  auto* bd = game_object().get_component_in_children<blood_direction>();
  marker = bd ? &bd->transform() : m_ctransform;
  return marker->up();
}

void thing::prepare_blood_fountain() {
  particle_fx* fx = particle_fx::get();
  if (!fx || !fx->m_blood_fountain) return;
  engine::transform* ref = nullptr;
  const vec3 up = first_blood_direction_up(ref);
  const vec3 at = ref->position();
  auto& o = engine::instantiate(*fx->m_blood_fountain, at, engine::math::look_rotation(up));
  m_blood_fountain = o.get_component<blood_fountain>();
  if (m_blood_fountain) m_blood_fountain->m_start_position = at;
  o.set_active(false);
}

// Expands the kind's gib groups into one entry for each gib. The polyp and fatberg lists give one
// gib per template and ignore the group's count, while the other sources repeat up to it. Null
// templates stay in the result, and prepare_gibs passes over them.
std::vector<thing::gib_spec> thing::gib_specs(thing_type kind) {
  std::vector<gib_spec> out;
  const gameplay_gameobjects* p = gameplay_gameobjects::get();
  if (!p) return out;
  // The generic lists give their first three templates in turn; a missing one is a null entry.
  auto nth_generic = [](const std::vector<const engine::object_template*>& list, int i) {
    // For a count of 5 the indices run 0, 1, 2, 0, 1; if the list holds two templates, index 2
    // gives null.
    const auto at = static_cast<std::size_t>(i % 3);
    return at < list.size() ? list[at] : nullptr;
  };
  for (const gib_group& g : kind_of(kind).gibs) {
    auto repeat = [&](const engine::object_template* tpl) {
      for (int i = 0; i < g.count; ++i) out.push_back({tpl, g.min_scale, g.max_scale});
    };
    switch (g.from) {
      case gib_source::polyp_list:
        for (auto* t : p->m_polyp_gibs) out.push_back({t, g.min_scale, g.max_scale});
        break;
      case gib_source::fatberg_list:
        for (auto* t : p->m_fatberg_gibs) out.push_back({t, g.min_scale, g.max_scale});
        break;
      case gib_source::tick: repeat(p->m_tick_gib); break;
      case gib_source::louse: repeat(p->m_louse_gib); break;
      case gib_source::egg_larvae: repeat(p->m_egg_larvae); break;
      case gib_source::bloody:
      case gib_source::unbloody: {
        const auto& list = g.from == gib_source::bloody ? p->m_bloody_generic_gibs : p->m_unbloody_generic_gibs;
        for (int i = 0; i < g.count; ++i) out.push_back({nth_generic(list, i), g.min_scale, g.max_scale});
        break;
      }
      case gib_source::none: break;
    }
  }
  return out;
}

void thing::prepare_gibs() {
  const auto specs = gib_specs(m_thing_type);
  m_gibs.clear();
  m_gibs.reserve(specs.size());
  const vec3 centre = rendered_centre();
  const engine::quat rot = m_ctransform->local_rotation();
  const float scale = m_ctransform->local_scale().x;
  for (const auto& s : specs) {
    // A template missing from the resources gives no gib rather than a hole in the list.
    if (!s.tpl) continue;
    auto& o = engine::instantiate(*s.tpl, centre, rot);
    auto* g = o.get_component<grabbable>();
    // The range is relative to the thing's own x scale: a thing scaled by 2 with a range of 0.5 to
    // 0.8 gets gibs scaled between 1.0 and 1.6.
    o.transform().set_local_scale(vec3(scale * engine::random::range(s.min_scale, s.max_scale)));
    o.set_active(false);
    if (g) m_gibs.push_back(g);
  }
}

void thing::prepare_death_explosion() {
  particle_fx* fx = particle_fx::get();
  if (!fx) return;
  const engine::object_template* tpl = nullptr;
  switch (kind_of(m_thing_type).burst) {
    case kind_burst::blood: tpl = fx->m_blood_explosion; break;
    case kind_burst::cream: tpl = fx->m_cream_explosion; break;
    case kind_burst::fatberg: tpl = fx->m_fatberg_explosion; break;
    case kind_burst::none: break;
  }
  // m_death_explosion then stays null, and enable_blood_explosion does nothing for this thing.
  if (!tpl) return;
  auto& o = engine::instantiate(*tpl, rendered_centre(), engine::math::identity);
  m_death_explosion = &o;
  o.set_active(false);
}

void thing::prepare_splats() {
  // Gives the reference below something lasting to bind to when the prefabs are not there.
  static const std::vector<const engine::object_template*> no_templates;
  const gameplay_gameobjects* prefabs = gameplay_gameobjects::get();
  const auto& templates = !prefabs ? no_templates
                          : kind_of(m_thing_type).splats == kind_splats::cream ? prefabs->m_cream_splats
                                                                               : prefabs->m_blood_splats;
  std::vector<engine::scene_object*> list;
  if (!templates.empty()) {
    auto origins = game_object().get_components_in_children<splat_origin>();
    if (origins.empty()) {
      // A thing without its own marker throws its splats from the middle of what it draws,
      // down onto the wall it sits on.
      scatter_splats(rendered_centre(), -m_ctransform->up(), templates, list);
    } else {
      for (auto* o : origins) scatter_splats(o->transform().position(), o->transform().up(), templates, list);
    }
  }
  m_splats = std::move(list);
}

// Casts c_splat_tries rays against the colon layer alone and places a splat where one hits within
// c_splat_reach. Misses and null templates are passed over, so a call appends anything from 0 to
// 48 splats.
void thing::scatter_splats(const vec3& origin, const vec3& direction,
                           const std::vector<const engine::object_template*>& splats,
                           std::vector<engine::scene_object*>& ls) {
  if (splats.empty()) return;
  const std::uint32_t colon_mask = physics_layers::only(physics_layers::colon());
  for (int i = 0; i < c_splat_tries; ++i) {
    const vec3 r = engine::random::unit_vector();
    const float spread = engine::random::range(2.0f, 3.0f);
    // The random part is two to three times as long as a unit direction, so the throws go all
    // round and only lean towards direction. For such a direction the sum is at least 1 long, so
    // it can always be normalised.
    const vec3 v = engine::math::normalized(direction + r * spread);
    engine::raycast_hit hit;
    if (!engine::physics::raycast(origin, v, c_splat_reach, colon_mask, hit)) continue;
    const auto* tpl = splats[static_cast<std::size_t>(engine::random::range(0, static_cast<int>(splats.size())))];
    if (!tpl) continue;
    engine::quat rot = engine::math::look_rotation(hit.normal);
    // Multiplied on the right, the turn is about the splat's own forward axis, which already lies
    // along the wall's normal: the splat spins in place without tilting off the wall.
    rot = rot * engine::math::angle_axis(engine::random::range(0.0f, 360.0f), engine::math::forward);
    // The small lift along the normal keeps the splat from lying in the wall's own surface.
    auto& o = engine::instantiate(*tpl, hit.point + hit.normal * 0.045f, rot);
    o.transform().set_local_scale(vec3(engine::random::range(1.0f, 1.75f)));
    // Runs from 0 at the origin to 1 at full reach: a hit 3.25 units away gives 0.5.
    if (auto* s = o.get_component<splat>()) s->m_distance_weight = hit.distance / c_splat_reach;
    ls.push_back(&o);
  }
}

namespace {
// The list is built on the first call, so it does not depend on the order in which statics are set
// up.
std::vector<thing*>& things_in_play() {
  static std::vector<thing*> list;
  return list;
}
}  // namespace

void thing::on_enable() { things_in_play().push_back(this); }

void thing::on_disable() {
  auto& list = things_in_play();
  for (auto it = list.begin(); it != list.end(); ++it)
    if (*it == this) {
      // Erasing invalidates the iterator, so the loop must stop here; the things left keep their
      // order.
      list.erase(it);
      break;
    }
}

// This is the live list, not a copy. Enabling or disabling a thing changes it, so a caller that
// may do either while looping has to copy it first.
const std::vector<thing*>& thing::in_play() { return things_in_play(); }

vec3 thing::rendered_centre() const {
  if (m_renderer) return m_renderer->bounds().center;
  // m_ctransform is null until awake has run, hence the second fallback.
  return m_ctransform ? m_ctransform->position() : transform().position();
}

void thing::move_with_colon() {
  colon* c = colon::s_instance;
  if (!c || !m_rigidbody) return;
  // Displaces the stored rest point rather than the body's present position, so the breathing does
  // not add up from step to step.
  m_rigidbody->set_position(c->displaced_position(m_start_position));
}

// Frees the body before pushing it and restarts the settling clock, so the thing has at least
// c_settle_min to fly. gib_and_explode throws each gib through here too.
void thing::start_pluck(const vec3& _grab_vector, float _spread_mult, float _force_mult) {
  m_is_plucked = true;
  if (m_rigidbody) m_rigidbody->set_is_kinematic(false);
  m_dynamic_start_time = engine::time::now();
  for (auto* go : m_obstruction_gos) go->set_layer(physics_layers::default_layer());
  enable_blood_fountain();

  const vec3 d1 = engine::math::normalized(_grab_vector + m_pluck_vector);
  const vec3 r = engine::random::unit_vector();
  // With a spread of 0 the thing goes exactly along d1; with 1 the random part is as long as d1
  // itself.
  const vec3 d2 = engine::math::normalized(r * _spread_mult + d1);
  const vec3 spin = engine::random::unit_vector() * 8.0f;
  if (m_rigidbody) {
    // A velocity change takes no account of mass, so _force_mult is in effect a speed in units per
    // second.
    m_rigidbody->add_force(d2 * _force_mult, engine::force_mode::velocity_change);
    m_rigidbody->add_torque(spin, engine::force_mode::velocity_change);
  }
  apply_physics_material(thing_links::debris_material());
}

void thing::attach_to_grabber(engine::transform* _new_parent) {
  m_is_grabbed = true;
  // Kinematic while held, so that physics does not pull it away from its new parent.
  if (m_rigidbody) m_rigidbody->set_is_kinematic(true);
  transform().set_parent(_new_parent, true);
}

void thing::release_from_grabber() {
  transform().set_parent(nullptr, true);
  m_is_grabbed = false;
  if (m_rigidbody) m_rigidbody->set_is_kinematic(false);
  m_dynamic_start_time = engine::time::now();
  apply_physics_material(thing_links::debris_material());
  // The fall-through test in on_dynamic_update measures from here, so the position is taken after
  // the thing has left its parent.
  m_release_position = m_rigidbody ? m_rigidbody->position() : transform().position();
}

// Does nothing for the first second. From 1 to 2 s it freezes the body once both its speed and its
// spin are below c_settle_speed, and after 2 s it freezes it however fast it moves.
void thing::on_dynamic_update() {
  if (!m_rigidbody) return;
  const float now = engine::time::now();
  const float e = now - m_dynamic_start_time;
  if (e < c_settle_min) return;
  if (e > c_settle_max) {
    m_rigidbody->set_is_kinematic(true);
  } else if (glm::length(m_rigidbody->velocity()) < c_settle_speed &&
             glm::length(m_rigidbody->angular_velocity()) < c_settle_speed) {
    m_rigidbody->set_is_kinematic(true);
  }
  // Written on each step past c_settle_min, so when the body freezes this already holds the place
  // where it stopped.
  m_start_position = m_rigidbody->position();

  if (m_rigidbody->is_kinematic() && kind_of(m_thing_type).start_plucked &&
      glm::length(m_rigidbody->position() - m_release_position) >= c_fell_through_distance) {
    // It fell through the wall: put it back where it was made and let it fall again.
    m_release_position = m_awake_position;
    // The release point goes back along with the body. Left at the old place, it could be 9 units
    // or more from here, and each settling would then count as another fall. The restarted clock
    // gives the thing a fresh second before it can freeze.
    m_rigidbody->set_position(m_awake_position);
    m_rigidbody->set_rotation(m_awake_rotation);
    m_dynamic_start_time = now;
    m_rigidbody->set_is_kinematic(false);
    m_rigidbody->set_velocity(vec3(0.0f));
    m_rigidbody->set_angular_velocity(vec3(0.0f));
    on_collision_error_reset();
  }
}

void thing::start_flush() {
  m_is_flushing = true;
  if (m_rigidbody) m_rigidbody->set_is_kinematic(false);
  apply_physics_material(thing_links::flush_material());
}

// Steers the body towards a target velocity: against the flow direction with some random drift,
// then bent aside near the camera. After that it stamps water on the wall and checks whether the
// thing has left play.
void thing::on_flush_update() {
  if (!m_rigidbody) return;
  const vec3 p = m_rigidbody->position();
  const vec3 f = thing_links::flush_forward(p);
  const vec3 r = engine::random::unit_vector();
  // With a unit flow direction the target speed lies between 0.5 and 1.5 times c_flush_speed,
  // about 0.67 to 2 units per second.
  vec3 target = (r * 0.5f - f) * c_flush_speed;
  // The water carries it round the endoscope, never through it: nearer than the bumper, it is
  // turned aside, off the line of the flow, and held off the lens.
  if (engine::transform* cam = thing_links::camera_transform()) {
    const vec3 d = p - cam->position();
    const float size = m_renderer ? glm::length(m_renderer->bounds().extents) : 0.1f;
    // A thing of size 0.25 has a bumper of 1.0; at a distance of 0.5 closeness is 0.5, and the
    // push aside below equals c_flush_speed.
    const float bumper = c_flush_bumper + size;
    const float dist = glm::length(d);
    if (dist < bumper && dist > 1e-4f) {
      const vec3 away = d / dist;
      // The part of the offset that lies across the flow. When the thing is almost in line with
      // the camera this nearly vanishes and gives no usable direction, so the camera's right is
      // taken instead.
      vec3 side = d - f * glm::dot(d, f);
      if (glm::length(side) < 0.05f) side = cam->right();
      const float closeness = 1.0f - dist / bumper;
      target += engine::math::normalized(side) * (c_flush_speed * 2.0f * closeness);
      const float towards = glm::dot(target, -away);
      // At a closeness of 0.5 this exactly cancels the motion towards the camera. Nearer in it
      // turns it into motion away, and at the bumper's edge it takes off half.
      if (towards > 0.0f) target += away * (towards * (0.5f + closeness));
    }
  }
  // An impulse is divided by the mass: a body of mass 1 reaches the target velocity in one step,
  // while one of mass 4 closes a quarter of the gap.
  m_rigidbody->add_force(target - m_rigidbody->velocity(), engine::force_mode::impulse);

  // The timer starts at 0, so the first flushing step wets the wall at once.
  m_flush_timer -= engine::time::delta();
  if (m_flush_timer <= 0.0f) {
    m_flush_timer = c_flush_stamp_interval;
    if (colon::s_instance) colon::s_instance->set_vertex_water(p, c_flush_stamp_radius);
  }

  engine::transform* cam = thing_links::camera_transform();
  // Without a camera there is nothing to measure against, and the thing stays in play.
  if (!cam) return;
  const vec3 d = m_rigidbody->position() - cam->position();
  const float d2 = glm::dot(d, d);
  if (d2 <= c_flush_keep_sqr) return;
  // Between 4.5 and 14 units the thing goes only once it is more than about 96 degrees off the
  // camera's forward; beyond 14 units it goes wherever it is.
  if (d2 > c_flush_gone_sqr || glm::dot(engine::math::normalized(d), cam->forward()) < c_flush_behind_dot)
    on_flush_completion();
}

void thing::on_flush_completion() { game_object().set_active(false); }

// Health is not held at zero, so further calls keep returning true until reset_hp. It also starts
// at 0, so a thing whose health was never set runs out on the first call.
bool thing::do_damage() {
  m_hp -= engine::time::delta();
  return m_hp <= 0.0f;
}

// The thing deactivates itself last, so on_explode still runs on an active object. Deactivation
// also takes it off the in_play list.
void thing::gib_and_explode(const vec3& position) {
  const float force = kind_of(m_thing_type).gib_force;
  for (auto* g : m_gibs) {
    if (!g) continue;
    g->game_object().set_active(true);
    const vec3 d = engine::math::normalized(m_pluck_vector + engine::random::unit_vector());
    g->start_pluck(d, 1.0f, force);
  }
  enable_blood_fountain();
  enable_blood_explosion(position);
  enable_splats();
  on_explode();
  game_object().set_active(false);
}

void thing::enable_blood_fountain() {
  if (m_blood_fountain) m_blood_fountain->game_object().set_active(true);
}

void thing::enable_blood_explosion(const vec3& position) {
  if (!m_death_explosion) return;
  // Made at the thing's centre on start, the explosion is moved to the aiming point before it is
  // shown.
  m_death_explosion->transform().set_position(position);
  m_death_explosion->set_active(true);
  // The integer range leaves out its upper end, as the index picked in scatter_splats needs, so
  // this gives 60 to 89 particles.
  const int count = engine::random::range(60, 90);
  if (auto* ps = m_death_explosion->get_component_in_children<engine::particle_system>()) ps->emit(count);
  const float mult = kind_of(m_thing_type).burst_volume;
  // The kind's loudness is scaled by the player's sound setting: 0.8 at a setting of 0.5 plays at
  // 0.4.
  thing_links::set_audio_volume(*m_death_explosion, mult * help_lib::get_sound_volume());
}

void thing::enable_splats() {
  for (auto* s : m_splats)
    if (s) s->set_active(true);
}

// _ph may be null, as the material getters in thing_links return null when the materials are not
// loaded; it is passed on as it is.
void thing::apply_physics_material(engine::physics_material* _ph) {
  for (auto* c : m_collider) c->set_material(_ph);
}

}  // namespace pellimor
