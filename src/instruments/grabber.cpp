/*
 * Turns presses of the fire button into catches, pulls and releases, and moves the arm and jaws to
 * match. A press either attaches a loose thing to the hit target or starts stretching the wall,
 * directly or through a thing still fixed in it. While fire is held the stretch is passed to the
 * colon, and too long a pull snaps the wall back and may pluck the thing. Stretching and snapping
 * back exclude each other, and a new catch waits until both are over. The arm's movement runs on
 * its own clock, and the sound answering a catch waits for the arm to arrive.
 */
#include "instruments/grabber.hpp"

#include <cmath>
#include <limits>

#include "colon/colon.hpp"
#include "frame/help_lib.hpp"
#include "frame/kinds.hpp"
#include "frame/physics_layers.hpp"
#include "frame/sound_clips.hpp"
#include "instruments/instrument_fields.hpp"
#include "instruments/instrument_lib.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/render/renderer.hpp"
#include "platform/scene/scene_object.hpp"
#include "things/thing.hpp"
#include "view/view_lib.hpp"

namespace pellimor {

// Looked up at each use instead of being kept; callers test the result for null, so the arm still
// moves when there is no colon.
colon* grabber::wall() { return colon::get(); }

void grabber::awake() {
  held_instrument::awake();
  m_upper_jaw = transform().find("grabber/grabber_upper_jaw_mesh");
  m_lower_jaw = transform().find("grabber/grabber_lower_jaw_mesh");
  m_target = instrument_lib::find_target();
  m_audio = get_component<engine::audio_source>();
  instrument_lib::prepare_audio(m_audio, nullptr, false);
}

void grabber::start() {
  held_instrument::start();
  m_last_grab_vector_mag = 0.0f;
  transform().set_local_rotation(engine::math::identity);
  set_jaws(c_jaw_angle_max);
  // The update blends from start to target pose on every frame, even with no movement under way,
  // so both ends must hold the rest pose before the first update.
  m_anim_start_position = m_anim_target_position = m_end_position;
  m_anim_start_rotation = m_anim_target_rotation = engine::math::identity;
  m_anim_start_jaw_angle = m_anim_target_jaw_angle = c_jaw_angle_max;
  m_anim_state = c_anim_state_none;
}

void grabber::on_stowed() {
  transform().set_local_rotation(engine::math::identity);
  set_jaws(c_jaw_angle_max);
}

// The jaws turn by opposite angles about the same axis: 30 puts the upper at -30 and the lower at
// 30, and 0 closes them.
void grabber::set_jaws(float angle) {
  if (m_upper_jaw) m_upper_jaw->set_local_rotation(engine::math::angle_axis(-angle, engine::math::right));
  if (m_lower_jaw) m_lower_jaw->set_local_rotation(engine::math::angle_axis(angle, engine::math::right));
}

// Recovers the angle from the lower jaw, the one set_jaws() turns by the positive value. A turn of
// a about x has x = sin(a/2) and w = cos(a/2), hence the doubled atan2. The same pose may also
// come with both signs flipped: for 30 degrees that gives -165, doubled to -330, and adding 360
// restores 30.
float grabber::current_jaw_angle() const {
  if (!m_lower_jaw) return m_anim_target_jaw_angle;
  const engine::quat q = m_lower_jaw->local_rotation();
  float a = 2.0f * std::atan2(q.x, q.w) * engine::math::rad2deg;
  a = std::fmod(a, 360.0f);
  if (a < 0.0f) a += 360.0f;
  return a;
}

void grabber::on_instrument_state_update() {
  bool pressed = false, held = false, released = false;
  view_lib::get_fire_button_input(pressed, held, released);
  const bool carrying = m_active_thing && m_active_thing->m_is_grabbed;
  // While a thing is carried the ray sees only the wall, so the thing in the jaws cannot block the
  // aim and a release finds the surface to set it down on.
  const std::uint32_t mask = carrying ? physics_layers::only(physics_layers::colon()) : physics_layers::aim_mask();
  const auto aim = instrument_lib::cast(c_raycast_distance, mask);

  if (pressed && !m_is_deforming_colon && !m_is_snapping_back) {
    // Caught beside the centre of the view, the stretch is measured from where the view's own
    // line stood at that distance, so that the wall does not jump as the jaws close.
    const engine::vec3 at = aim.assisted ? aim.origin + aim.direction * aim.info.distance : aim.info.point;
    grab(aim.hit, at, aim.info.distance, aim.hit ? instrument_lib::thing_of(aim.info) : nullptr);
  } else if (held) {
    // A loose thing needs no work here, since it was attached to m_target at the press; only a
    // stretched wall has to follow the aim.
    if (m_is_deforming_colon) pull(aim.origin, aim.direction);
  } else if (released) {
    let_go(aim.hit, aim.info.point, aim.info.normal, aim.origin, aim.direction);
  }

  // The wall springs back over 0.3 s.
  if (m_is_snapping_back) {
    // Runs from 0, the value pull() holds during a stretch, to 1 at rest; 0.15 s into the 0.3 s it
    // stands at 0.5.
    const float e = engine::math::clamp01((engine::time::now() - m_snap_back_start_time) / c_snap_back_time);
    if (auto* c = wall()) c->m_grab_elastic = e;
    if (engine::math::approximately(e, 1.0f)) m_is_snapping_back = false;
  }

  // Arm and jaws.
  const float f = engine::math::clamp01((engine::time::now() - m_anim_start_time) / c_anim_time);
  transform().set_local_rotation(engine::math::lerp(m_anim_start_rotation, m_anim_target_rotation, f));
  transform().set_local_position(engine::math::lerp(m_anim_start_position, m_anim_target_position, f));
  set_jaws(engine::math::lerp(m_anim_start_jaw_angle, m_anim_target_jaw_angle, f));
  // f stays at 1 after arrival, so the state check makes this happen once per movement. A release
  // before the arm arrives replaces the state with c_anim_state_to_origin, and that catch then
  // gets no answer.
  if (engine::math::approximately(f, 1.0f) && m_anim_state != c_anim_state_none) {
    if (m_anim_state == c_anim_state_to_target) answer_catch();
    instrument_lib::stop_servo();
    m_anim_state = c_anim_state_none;
  }

  // While fire is held the crosshair keeps the colour it had at the press.
  if (!held) instrument_lib::set_crosshair(aim.hit);
}

void grabber::grab(bool hit, const engine::vec3& point, float distance, thing* th) {
  colon* c = wall();
  m_catch = catch_result::nothing;
  if (hit) {
    instrument_lib::place_target(m_target, distance);
    m_active_thing = nullptr;
    // Any hit counts as refused until a branch below accepts it, which leaves m_catch right for
    // kinds the jaws cannot hold.
    m_catch = catch_result::refused;
    const thing_type type = th ? th->m_thing_type : thing_type::none;
    if (th && kind_of(type).grab) {
      if (th->m_is_plucked) {
        th->attach_to_grabber(m_target);
      } else {
        // Fixed in the wall: the wall is caught through the thing.
        m_is_deforming_colon = true;
        m_initial_grab_position = th->m_rigidbody ? th->m_rigidbody->position() : th->transform().position();
        m_grab_distance = distance;
        // The offset makes the stretch begin at zero though the thing was caught off its centre.
        // With the thing at z = 4 and the caught point at z = 3.8 it is -0.2, and grab_vector()
        // then measures from 3.8.
        m_grab_offset = point - m_initial_grab_position;
        if (c) c->compute_grab_weights(m_initial_grab_position);
      }
      if (c) c->m_grab_vector = engine::vec3(0.0f);
      m_active_thing = th;
      m_catch = catch_result::thing;
      if (kind_of(type).winces_in_jaws) th->on_damaged();
    } else if (th && type == thing_type::colon) {
      m_is_deforming_colon = true;
      m_initial_grab_position = point;
      m_grab_distance = distance;
      m_grab_offset = engine::vec3(0.0f);
      if (c) c->compute_grab_weights(point);
      m_catch = catch_result::wall;
    }
    if (m_is_deforming_colon) {
      // Clears the smoothed length and its rate of change, so that the last stretch does not
      // colour the loudness of this one.
      m_last_grab_vector_mag = 0.0f;
      m_smooth = 0.0f;
    }
  } else {
    instrument_lib::place_target(m_target, c_raycast_distance);
  }

  // The arm goes out on a miss too, toward full reach. It stops c_jaw_stop_short before the aim
  // point, on the line from its rest position, with the jaws closing to 0.
  const engine::vec3 aim_point = m_target ? m_target->local_position() : engine::vec3(0, 0, c_raycast_distance);
  const engine::vec3 d = aim_point - m_end_position;
  const engine::vec3 u = engine::math::normalized(d);
  start_movement(aim_point - c_jaw_stop_short * u, engine::math::look_rotation(d, engine::math::up), 0.0f,
                 c_anim_state_to_target);

  // Starts silent; pull() sets the volume from the stretch on later frames.
  if (m_is_deforming_colon && c && c->m_stretch_audio) {
    c->m_stretch_audio->set_volume(0.0f);
    c->m_stretch_audio->play();
  }
}

// How far the aim has moved from the caught point, taken at the distance of the catch, so the
// wall's own movement under the ray does not feed back into the stretch. At 4 units, swinging the
// view by 0.1 radians gives about 0.4.
engine::vec3 grabber::grab_vector(const engine::vec3& origin, const engine::vec3& direction) const {
  return (origin + direction * m_grab_distance) - (m_initial_grab_position + m_grab_offset);
}

void grabber::pull(const engine::vec3& origin, const engine::vec3& direction) {
  colon* c = wall();
  const engine::vec3 v = grab_vector(origin, direction);
  if (c) {
    c->m_grab_vector = v;
    c->m_grab_elastic = 0.0f;
  }
  const float m = glm::length(v) + std::numeric_limits<float>::denorm_min();
  if (m > c_grab_length_max) {
    // Must run while m_active_thing is still set, because it tells the thing about the snap. It
    // also ends the deforming state, so holding fire on does not pull again.
    start_snap_back(1.0f);
    if (m_active_thing && kind_of(m_active_thing->m_thing_type).pluck) {
      m_active_thing->start_pluck(v, 0.2f, 4.0f);
      if (c) c->set_vertex_blood(m_initial_grab_position, engine::random::range(0.9f, 1.25f));
    } else if (m_active_thing) {
      // Rooted too deep to tear out: the snap says so, not only the wall's slap.
      refuse();
    }
    m_active_thing = nullptr;
  } else if (c && c->m_stretch_audio) {
    // Loud while the stretch changes, silent while it is held still.
    const float change = std::min(std::fabs(m_last_grab_vector_mag - m) / 0.01f, 1.0f);
    c->m_stretch_audio->set_volume(engine::math::clamp01(m / c_grab_length_max) * 0.6f * change *
                                   instrument_lib::sound_volume());
  }
  m_last_grab_vector_mag = engine::math::smooth_damp(m_last_grab_vector_mag, m, m_smooth, 0.125f,
                                                     engine::math::infinity, engine::time::delta());
}

// Ends whatever the press began, and sends the arm home even after a miss. A stretched wall snaps
// back as loudly as it was pulled, so half the longest stretch gives 0.5; a carried thing is set
// down, or let go where it hangs when no wall is in reach.
void grabber::let_go(bool hit, const engine::vec3& point, const engine::vec3& normal, const engine::vec3& origin,
                     const engine::vec3& direction) {
  if (m_is_deforming_colon) {
    start_snap_back(std::min(glm::length(grab_vector(origin, direction)) / c_grab_length_max, 1.0f));
  } else if (m_active_thing && m_active_thing->m_is_grabbed) {
    if (hit) {
      // Set down just off the wall, by the size of the thing.
      float reach = 0.0f;
      // The length of the extents is half the box's diagonal, enough for any orientation: extents
      // of 0.3, 0.4 and 0 give 0.5, so the thing is put 0.55 from the wall.
      if (m_active_thing->m_renderer) reach = glm::length(m_active_thing->m_renderer->bounds().extents);
      const engine::vec3 p = point + normal * (reach + 0.05f);
      m_active_thing->transform().set_position(p);
      if (m_active_thing->m_rigidbody) m_active_thing->m_rigidbody->set_position(p);
    }
    m_active_thing->release_from_grabber();
  }
  m_active_thing = nullptr;
  start_movement(m_end_position, engine::math::identity, c_jaw_angle_max, c_anim_state_to_origin);
  stop_stretch_sound();
}

// Starts from the pose the arm has now, not from the last target, so a reach cut short by a
// release turns back without a jump. Each movement takes c_anim_time, however far it goes.
void grabber::start_movement(const engine::vec3& position, const engine::quat& rotation, float jaw_angle,
                             int state) {
  m_anim_start_position = transform().local_position();
  m_anim_start_rotation = transform().local_rotation();
  m_anim_start_jaw_angle = current_jaw_angle();
  m_anim_target_position = position;
  m_anim_target_rotation = rotation;
  m_anim_target_jaw_angle = jaw_angle;
  m_anim_start_time = engine::time::now();
  m_anim_state = state;
  instrument_lib::play_servo();
}

// Shared by an overlong pull and a release. Callers clear m_active_thing only afterwards, since
// on_snap_back() is sent to it here.
void grabber::start_snap_back(float _snap_volume) {
  m_snap_back_start_time = engine::time::now();
  m_is_deforming_colon = false;
  m_is_snapping_back = true;
  if (auto* c = wall()) c->play_elastic_snap_sound(_snap_volume);
  stop_stretch_sound();
  m_last_grab_vector_mag = 0.0f;
  if (m_active_thing) m_active_thing->on_snap_back();
}

void grabber::stop_stretch_sound() {
  if (auto* c = wall(); c && c->m_stretch_audio) c->m_stretch_audio->stop();
}

void grabber::answer_catch() {
  switch (m_catch) {
    case catch_result::nothing: {
      auto* s = sound_clips::get();
      instrument_lib::refuse(m_audio, s ? s->m_grab_miss : nullptr, 0.3f);
      break;
    }
    case catch_result::refused:
      refuse();
      break;
    // Covers both the thing and the wall; play_grab_sound() tells them apart by m_active_thing.
    default:
      play_grab_sound(true);
      break;
  }
}

void grabber::refuse() {
  auto* s = sound_clips::get();
  instrument_lib::refuse(m_audio, s ? s->m_instrument_refused : nullptr);
}

void grabber::play_grab_sound(bool hit) {
  if (m_active_thing) {
    switch (kind_of(m_active_thing->m_thing_type).material) {
      case kind_material::flesh: play_polyp_grab_sound(); break;
      case kind_material::metal: play_metal_grab_sound(); break;
      case kind_material::brittle: play_cracky_grab_sound(); break;
      case kind_material::none: break;
    }
  } else if (hit) {
    play_polyp_grab_sound();
  }
}

namespace {
// The grab sounds share one source, so the clip and its volume are set again on each play.
void play_clip(engine::audio_source* a, engine::audio_clip* clip, float volume) {
  if (!a) return;
  a->set_clip(clip);
  a->set_volume(instrument_lib::sound_volume() * volume);
  a->play();
}
}  // namespace

void grabber::play_polyp_grab_sound() {
  auto* s = sound_clips::get();
  play_clip(m_audio, s ? s->m_polyp_grab : nullptr, 0.16f);
}

void grabber::play_metal_grab_sound() {
  auto* s = sound_clips::get();
  play_clip(m_audio, s ? s->m_metal_grab : nullptr, 0.025f);
}

void grabber::play_cracky_grab_sound() {
  auto* s = sound_clips::get();
  play_clip(m_audio, s ? s->m_cracky_grab : nullptr, 0.225f);
}

// Mutes the stretch sound without stopping it: only grab() starts it, so a pull that goes on after
// the pause just has to raise the volume again.
void grabber::on_game_pause() {
  if (auto* c = wall(); c && c->m_stretch_audio) c->m_stretch_audio->set_volume(0.0f);
  instrument_lib::stop_servo();
}

// The grabber has no particles of its own, so the pause handling is enough.
void grabber::stop_all_sounds_and_particles() { on_game_pause(); }

namespace {
const engine::registration<grabber> k_grabber("grabber", [](auto& f) { held_instrument_fields(f); });
}  // namespace

}  // namespace pellimor
