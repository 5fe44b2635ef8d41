/*
 * Adds up frame time until the delay has passed, then sets off everything in its lists within a
 * single update. m_done latches before the work starts, so it happens once per component. Null
 * entries are skipped, and the wall marks also need a live colon.
 */
#include "things/colon_showcase.hpp"

#include "colon/colon.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/transform.hpp"
#include "things/blood_fountain_instancer.hpp"
#include "things/thing.hpp"

namespace pellimor {

void colon_showcase::update() {
  if (m_done) return;
  m_timer += engine::time::delta();
  // The default of 0.6 s lies just past the 0.5 s the fountain instancers wait before preparing;
  // with a shorter delay show() would find no clones to switch on.
  if (m_timer < m_delay) return;
  m_done = true;
  for (thing* t : m_explode)
    if (t) t->gib_and_explode(t->transform().position());
  for (engine::scene_object* s : m_splats)
    if (s) s->set_active(true);
  for (blood_fountain_instancer* i : m_instancers)
    if (i) i->show();
  if (colon* c = colon::s_instance) {
    for (const engine::vec3& p : m_water_points) c->set_vertex_water(p, 1.5f);
    for (const engine::vec3& p : m_burn_points) c->set_vertex_burn(p, 1.25f);
  }
}

}  // namespace pellimor
