/*
 * Gives things a way to reach the level step, sounds, materials, music, flash and camera without
 * keeping pointers to them. Each call looks its target up afresh and, if it is not there, does
 * nothing or returns null or a default, so a thing can also run in a scene that lacks these
 * systems.
 */
#include "things/thing_links.hpp"

#include <algorithm>

#include "audio/music_player.hpp"
#include "frame/gameplay_physics_materials.hpp"
#include "frame/help_lib.hpp"
#include "frame/level_step.hpp"
#include "frame/sound_clips.hpp"
#include "menus/flash_ui.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/random.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/transform.hpp"
#include "platform/scene/world.hpp"
#include "view/gameplay_camera.hpp"
#include "view/view_lib.hpp"


namespace pellimor {

void thing_links::register_ailment(engine::scene_object& o) {
  if (auto* lc = level_step::get()) lc->register_ailment(o);
}

void thing_links::end_step() {
  if (auto* lc = level_step::get()) lc->fade_out_to_next_level();
}

void thing_links::hold_level_ultra_bad() {
  if (auto* lc = level_step::get()) lc->end_ultra_bad();
}

engine::physics_material* thing_links::debris_material() {
  if (auto* m = gameplay_physics_materials::s_instance) return m->m_debris;
  return nullptr;
}

engine::physics_material* thing_links::flush_material() {
  if (auto* m = gameplay_physics_materials::s_instance) return m->m_flush;
  return nullptr;
}

engine::audio_clip* thing_links::shell_explosion_clip() {
  if (auto* s = sound_clips::get()) return s->m_shell_explosion;
  return nullptr;
}

engine::audio_clip* thing_links::random_baby_cry() {
  // An empty list is turned away here, since the pick below would otherwise index into nothing.
  if (auto* s = sound_clips::get(); s && !s->m_baby_cries.empty())
    return s->m_baby_cries[static_cast<std::size_t>(engine::random::range(0, static_cast<int>(s->m_baby_cries.size())))];
  return nullptr;
}

// Tries the nearest waypoint, then the camera, then a fixed axis, so the caller gets a direction
// in every case. on_flush_update drives things against it, back along the colon.
engine::vec3 thing_links::flush_forward(const engine::vec3& position) {
  if (engine::transform* wp = view_lib::find_nearest_waypoint(position)) return wp->forward();
  if (engine::transform* cam = camera_transform()) return cam->forward();
  return engine::math::forward;
}

engine::transform* thing_links::camera_transform() {
  if (auto* cam = gameplay_camera::get(); cam && cam->m_ctransform) return cam->m_ctransform;
  // Scenes without the player's controller (development scenes, tests) still have the camera.
  engine::scene_object* o = engine::world::instance().find("/3d_camera");
  return o ? &o->transform() : nullptr;
}

void thing_links::set_audio_volume(engine::scene_object& o, float volume) {
  if (auto* a = o.get_component_in_children<engine::audio_source>()) a->set_volume(volume);
}

void thing_links::stop_music(float fade_time) {
  if (auto* m = music_player::get()) m->stop(fade_time);
}

void thing_links::show_flash() {
  if (auto* f = flash_ui::get()) f->game_object().set_active(true);
}

// Shakes the view even when the camera has no body to push.
void thing_links::blast_camera(const engine::vec3& at, float shake_degrees, float shake_seconds, float throw_speed) {
  auto* cam = gameplay_camera::get();
  if (!cam) return;
  cam->shake(shake_degrees, shake_seconds);
  if (!cam->m_rigidbody) return;
  const engine::vec3 away = cam->m_rigidbody->position() - at;
  // The push falls off with distance, and the floor of 0.5 caps it close in. A throw_speed of 2.2
  // gives 1.1 units per second at 2 units and no more than 4.4 at 0.5 or nearer.
  const float d = std::max(glm::length(away), 0.5f);
  cam->m_rigidbody->add_force(engine::math::normalized(away) * (throw_speed / d), engine::force_mode::velocity_change);
}

}  // namespace pellimor
