/*
 * Splits the making of a wound into a hidden and a visible half. start() launches a coroutine that
 * waits, instantiates the fountain and the burst and switches both off; show() then only has to
 * switch them on and stamp blood on the colon. The halves share nothing but the two clone
 * pointers, so a show() that comes before the wait is over finds them null and leaves just the
 * stamp.
 */
#include "things/blood_fountain_instancer.hpp"

#include "colon/colon.hpp"
#include "frame/help_lib.hpp"
#include "frame/particle_fx.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/random.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/scene/scene_loader.hpp"
#include "platform/scene/scene_object.hpp"
#include "settings/help_lib_settings.hpp"
#include "things/thing.hpp"

namespace pellimor {

void blood_fountain_instancer::start() { start_routine(prepare()); }

engine::routine blood_fountain_instancer::prepare() {
  co_await s_delay;
  const engine::vec3 p = transform().local_position();
  if (m_blood_fountain_pf) {
    // The fountain's forward axis is laid along the marker's up axis, so the marker's up sets the
    // way it faces.
    m_clone = &engine::instantiate(*m_blood_fountain_pf, p, engine::math::look_rotation(transform().up()));
    if (auto* t = m_clone->get_component<thing>()) t->m_start_position = p;
    m_clone->set_active(false);
  }
  particle_fx* fx = particle_fx::get();
  if (fx && fx->m_blood_explosion) {
    m_blood_explosion_clone = &engine::instantiate(*fx->m_blood_explosion, p, engine::math::identity);
    m_blood_explosion_clone->set_active(false);
  }
}

// Each part is optional and checked by itself. A repeated call emits another batch of particles
// and stamps the wall again.
void blood_fountain_instancer::show() {
  const engine::vec3 p = transform().local_position();
  if (m_clone) m_clone->set_active(true);
  if (colon* c = colon::s_instance) c->set_vertex_colour(p, c_blood_radius, colon::c_blood_col);
  if (m_blood_explosion_clone) {
    m_blood_explosion_clone->set_active(true);
    if (auto* ps = m_blood_explosion_clone->get_component_in_children<engine::particle_system>())
      ps->emit(engine::random::range(60, 90));
    if (auto* a = m_blood_explosion_clone->get_component_in_children<engine::audio_source>())
      a->set_volume(0.3f * help_lib::get_sound_volume());
  }
}

}  // namespace pellimor
