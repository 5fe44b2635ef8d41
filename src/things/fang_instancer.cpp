/*
 * Makes the fang ahead of time in a coroutine and keeps it switched off until show() reveals it.
 * Without a template, or before the wait is over, m_clone stays null and show() leaves only the
 * blood.
 */
#include "things/fang_instancer.hpp"

#include "colon/colon.hpp"
#include "platform/scene/scene_loader.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/transform.hpp"
#include "things/thing.hpp"

namespace pellimor {

void fang_instancer::start() { start_routine(prepare()); }

engine::routine fang_instancer::prepare() {
  co_await s_delay;
  if (!m_fang_pf) co_return;
  const engine::vec3 p = transform().local_position();
  m_clone = &engine::instantiate(*m_fang_pf, p, transform().local_rotation());
  // The fang's rest position is the marker's own spot, the same one it is created at.
  if (auto* t = m_clone->get_component<thing>()) t->m_start_position = p;
  m_clone->set_active(false);
}

void fang_instancer::show() {
  if (m_clone) m_clone->set_active(true);
  if (colon* c = colon::s_instance) c->set_vertex_colour(transform().local_position(), c_blood_radius, colon::c_blood_col);
}

}  // namespace pellimor
