#include "instruments/instrument_lib.hpp"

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

instrument_lib::aim instrument_lib::cast(float length, std::uint32_t layer_mask) {
  aim a;
  auto* cam = help_lib::get_gameplay_camera();
  if (!cam) return a;
  const gameplay_camera::ray r = cam->get_ray_from_cam_centre();
  a.origin = r.origin;
  a.direction = r.direction;
  a.hit = engine::physics::raycast(r.origin, r.direction, length, layer_mask, a.info);
  return a;
}

thing* instrument_lib::thing_of(const engine::raycast_hit& hit) {
  if (!hit.collider) return nullptr;
  return hit.collider->game_object().get_component_in_parent<thing>();
}

void instrument_lib::place_target(engine::transform* target, float distance) {
  if (target) target->set_local_position({0.0f, 0.0f, distance});
}

engine::transform* instrument_lib::find_target() {
  auto* o = engine::world::instance().find("/3d_camera/hit_target");
  return o ? &o->transform() : nullptr;
}

void instrument_lib::play_servo() {
  if (auto* s = help_lib::get_servo_audio_source()) s->play_if_not_already_playing(servo_sound_audio_source::c_default_volume);
}

void instrument_lib::stop_servo() {
  if (auto* s = help_lib::get_servo_audio_source()) s->stop_playing_if_already_playing();
}

void instrument_lib::set_crosshair(bool on_hit) { set_crosshair(on_hit, crosshair_answer::none); }

void instrument_lib::set_crosshair(bool on_hit, crosshair_answer answer) {
  if (auto* c = help_lib::get_crosshair_ui()) c->set_colour(on_hit, answer);
}

void instrument_lib::refuse(engine::audio_source* a, engine::audio_clip* clip, float volume) {
  if (auto* c = help_lib::get_crosshair_ui()) c->refuse();
  if (!a || !clip) return;
  a->set_clip(clip);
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

void instrument_lib::fit_hand_to_layout(engine::vec3& start, engine::vec3& end) {
  const auto* touch = engine::world::instance().find("/touch_canvas");
  if (!touch || !touch->active_in_hierarchy()) return;
  start.x += c_touch_hand_shift;
  end.x += c_touch_hand_shift;
}

float instrument_lib::sound_volume() { return help_lib::get_sound_volume(); }

}  // namespace pellimor
