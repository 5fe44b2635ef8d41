/*
 * Sends every alarm through on_close_to_player(), whether it comes from the trigger object that
 * start() builds or from start_flush(). That method starts the panic clip, the cry and the tears;
 * on_collision_error_reset() takes all three back, and on_flush_completion() lets the cry go
 * before the base class finishes.
 */
#include "things/fish.hpp"

#include "frame/clip_names.hpp"
#include "frame/help_lib.hpp"
#include "frame/physics_layers.hpp"
#include "platform/anim/animation.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "settings/help_lib_settings.hpp"
#include "things/fish_trigger.hpp"
#include "things/thing_links.hpp"

namespace pellimor {

void fish::awake() {
  grabbable::awake();
  m_anim = get_component<engine::animation>();
  m_audio = game_object().get_component_in_children<engine::audio_source>();
  for (auto* ps : game_object().get_components_in_children<engine::particle_system>(true)) m_tears.push_back(ps);
}

void fish::start() {
  thing::start();
  // The trigger stays where the fish was put, wherever the fish goes afterwards.
  auto& o = engine::world::instance().create_object("fish_trigger");
  o.set_layer(physics_layers::tutorial_trigger());
  o.transform().set_position(transform().position());
  // Kinematic and without gravity, so neither falling nor collisions move the trigger from its
  // place.
  auto* body = o.add_component<engine::rigid_body>();
  body->set_use_gravity(false);
  body->set_is_kinematic(true);
  auto* sphere = o.add_component<engine::sphere_collider>();
  sphere->set_is_trigger(true);
  // The reach grows with the fish: at an x scale of 2 the radius is 11 units.
  sphere->set_radius(c_trigger_radius * transform().local_scale().x);
  o.add_component<fish_trigger>()->m_fish = this;

  // The cry is picked once here, so the fish keeps the same voice each time it panics.
  if (m_audio) m_audio->set_clip(thing_links::random_baby_cry());
}

// May be called again at any time: each effect is started only if it is not already running, so a
// flush after the trigger does not restart the cry.
void fish::on_close_to_player() {
  const std::string& panic = help_lib::s_fish_clips[1];
  if (m_anim && !m_anim->is_playing(panic)) m_anim->cross_fade(panic, c_panic_fade);
  if (m_audio && !m_audio->is_playing()) {
    m_audio->set_volume(c_cry_volume * help_lib::get_sound_volume());
    m_audio->play();
  }
  for (auto* ps : m_tears)
    if (!ps->is_playing()) ps->play();
}

void fish::start_flush() {
  thing::start_flush();
  on_close_to_player();
}

void fish::on_collision_error_reset() {
  if (m_anim) m_anim->play(help_lib::s_fish_clips[0]);
  if (m_audio) m_audio->stop();
  for (auto* ps : m_tears) ps->stop();
}

void fish::on_flush_completion() {
  // This has to come before the base class's completion, while the sound can still be moved out of
  // the fish's hierarchy. With looping off the cry ends by itself. A source on the fish's own
  // object cannot be detached from it, hence the comparison.
  if (m_audio) {
    m_audio->set_loop(false);
    // The cry plays out where the fish disappeared.
    if (&m_audio->game_object() != &game_object()) m_audio->transform().set_parent(nullptr, true);
  }
  thing::on_flush_completion();
}

}  // namespace pellimor
