/*
 * Helpers the instruments share: aiming, crosshair feedback, effect placement and sound. look
 * finds what the view points at, preferring a thing directly under the centre and otherwise
 * searching a narrow cone for one; cast does the same and also moves the crosshair to the assisted
 * point. The crosshair, servo and camera are fetched through their singletons at each call, and a
 * missing one makes the call do nothing or report no hit.
 */
#include "instruments/instrument_lib.hpp"

#include <cmath>

#include "frame/help_lib.hpp"
#include "instruments/crosshair_ui.hpp"
#include "instruments/particle_emission_controller.hpp"
#include "instruments/servo_sound_audio_source.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "settings/help_lib_settings.hpp"
#include "things/thing.hpp"
#include "view/gameplay_camera.hpp"

namespace pellimor {

namespace {
// One usable collider is enough: enabled, on an active object, and on a layer whose bit is in the
// mask. Layer 3, for example, tests bit 8.
bool on_layers(const thing& t, std::uint32_t mask) {
  for (auto* c : t.m_collider)
    if (c && c->enabled() && c->game_object().active_in_hierarchy() && (mask & (1u << c->game_object().layer()))) return true;
  return false;
}
}  // namespace

instrument_lib::aim instrument_lib::look(float length, std::uint32_t layer_mask) {
  aim a;
  auto* cam = gameplay_camera::get();
  if (!cam) return a;
  const gameplay_camera::ray r = cam->get_ray_from_cam_centre();
  a.origin = r.origin;
  a.direction = r.direction;
  a.hit = engine::physics::raycast(r.origin, r.direction, length, layer_mask, a.info);
  if (glm::length(r.direction) < 0.5f) return a;
  if (a.hit) {
    const thing* under = thing_of(a.info);
    // A direct hit on a thing wins without assistance. The colon and untyped things do not count
    // as one, so aiming at bare wall goes on to the search below.
    if (under && under->m_thing_type != thing_type::colon && under->m_thing_type != thing_type::none) return a;
  }
  // The thing nearest the centre within the cone, if a ray reaches it.
  const float cos_cone = std::cos(c_assist_degrees * engine::math::deg2rad);
  // A larger cosine means a smaller angle to the aim, so starting at the cone's edge rejects
  // everything outside it, and each accepted thing narrows the cone for the next.
  float best_cos = cos_cone;
  engine::raycast_hit best;
  bool found = false;
  for (thing* t : thing::in_play()) {
    if (t->m_thing_type == thing_type::colon || t->m_thing_type == thing_type::none) continue;
    if (!on_layers(*t, layer_mask)) continue;
    const engine::vec3 to = t->rendered_centre() - r.origin;
    const float d = glm::length(to);
    // The lower bound keeps the division by d below from blowing up for a thing at the ray's
    // origin.
    if (d < 1e-4f || d > length) continue;
    const float c = glm::dot(to / d, r.direction);
    if (c <= best_cos) continue;
    engine::raycast_hit h;
    // The first collider struck must belong to this very thing, so one hidden behind the wall or
    // behind another thing is passed over. The cheaper angle test comes first to spare raycasts.
    if (!engine::physics::raycast(r.origin, to / d, length, layer_mask, h) || thing_of(h) != t) continue;
    best_cos = c;
    best = h;
    found = true;
  }
  // If nothing qualifies, the result of the centre ray stands, whether that was the wall or a
  // miss.
  if (found) {
    a.hit = true;
    a.info = best;
    a.assisted = true;
  }
  return a;
}

instrument_lib::aim instrument_lib::cast(float length, std::uint32_t layer_mask) {
  aim a = look(length, layer_mask);
  if (auto* c = crosshair_ui::get()) {
    if (a.assisted)
      c->show_at(a.info.point);
    else
      c->show_at_centre();
  }
  return a;
}

thing* instrument_lib::thing_of(const engine::raycast_hit& hit) {
  if (!hit.collider) return nullptr;
  // Looks up through the parents because a thing's collider may sit on a child object.
  return hit.collider->game_object().get_component_in_parent<thing>();
}

void instrument_lib::place_target(engine::transform* target, float distance) {
  // The distance is along the target's local z axis, so for the camera's hit_target it is measured
  // straight ahead of the camera.
  if (target) target->set_local_position({0.0f, 0.0f, distance});
}

engine::transform* instrument_lib::find_target() {
  auto* o = engine::world::instance().find("/3d_camera/hit_target");
  return o ? &o->transform() : nullptr;
}

void instrument_lib::play_servo() {
  if (auto* s = servo_sound_audio_source::get()) s->play_if_not_already_playing(servo_sound_audio_source::c_default_volume);
}

void instrument_lib::stop_servo() {
  if (auto* s = servo_sound_audio_source::get()) s->stop_playing_if_already_playing();
}

void instrument_lib::set_crosshair(bool on_hit) { set_crosshair(on_hit, crosshair_answer::none); }

void instrument_lib::set_crosshair(bool on_hit, crosshair_answer answer) {
  if (auto* c = crosshair_ui::get()) c->set_colour(on_hit, answer);
}

void instrument_lib::refuse(engine::audio_source* a, engine::audio_clip* clip, float volume) {
  // The crosshair answers before the audio check, so a missing source or clip costs only the
  // sound.
  if (auto* c = crosshair_ui::get()) c->refuse();
  if (!a || !clip) return;
  a->set_clip(clip);
  // Loop and pitch are set again because the source may still carry the values of an earlier
  // sound.
  a->set_loop(false);
  a->set_pitch(1.0f);
  a->set_volume(volume * sound_volume());
  a->play();
}

particle_emission_controller* instrument_lib::emitter_of(engine::scene_object* clone) {
  return clone ? clone->get_component<particle_emission_controller>() : nullptr;
}

void instrument_lib::set_emission(particle_emission_controller* e, float mult) {
  if (e) e->set_emission_rate_mult(mult);
}

void instrument_lib::place(engine::scene_object* o, const engine::vec3& position, const engine::vec3& facing) {
  if (!o) return;
  o->transform().set_position_and_rotation(position, engine::math::look_rotation(facing));
}

void instrument_lib::place(particle_emission_controller* e, const engine::vec3& position, const engine::vec3& facing) {
  if (e) place(&e->game_object(), position, facing);
}

void instrument_lib::prepare_audio(engine::audio_source* a, engine::audio_clip* clip, bool loop) {
  if (!a) return;
  // Turning off play on awake and stopping the source keeps it silent until an instrument plays
  // it.
  a->m_play_on_awake = false;
  a->stop();
  a->set_loop(loop);
  a->set_clip(clip);
}

engine::audio_source* instrument_lib::make_audio_object(const std::string& name, engine::audio_clip* clip) {
  auto& o = engine::world::instance().create_object(name);
  auto* a = o.add_component<engine::audio_source>();
  prepare_audio(a, clip, false);
  return a;
}

void instrument_lib::set_volume(engine::audio_source* a, float volume) {
  if (a) a->set_volume(volume);
}

// Shifts both ends by the same amount, so the slide keeps its length and direction. The shift is
// added to the values passed in, so a second call on the same pair would move them twice.
void instrument_lib::fit_hand_to_layout(engine::vec3& start, engine::vec3& end) {
  const auto* touch = engine::world::instance().find("/touch_canvas");
  if (!touch || !touch->active_in_hierarchy()) return;
  start.x += c_touch_hand_shift;
  end.x += c_touch_hand_shift;
}

float instrument_lib::sound_volume() { return help_lib::get_sound_volume(); }

}  // namespace pellimor
