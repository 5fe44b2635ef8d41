/*
 * Throws copies of a worm template from the spawner's position: the emit routines count and wait,
 * and throw_worm makes and launches each copy.
 */
#include "things/worm_instancer.hpp"

#include "platform/core/random.hpp"
#include "platform/scene/scene_loader.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/transform.hpp"
#include "things/thing.hpp"

namespace pellimor {

void worm_instancer::awake() { m_tr = &transform(); }

void worm_instancer::throw_worm(float force) {
  if (!m_prefab || !m_tr) return;
  auto& o = engine::instantiate(*m_prefab, m_tr->position(), engine::random::rotation());
  if (auto* t = o.get_component<thing>()) {
    // Part of the monster's attack, not of the patient's complaint: never tallied.
    t->m_counts_as_ailment = false;
    // Up plus a unit vector, normalised, lies at most 90 degrees off up, so the scatter never
    // sends a worm backwards and force alone sets the strength.
    t->start_pluck(engine::math::normalized(m_tr->up() + engine::random::unit_vector()), 1.0f, force);
  }
}

engine::routine worm_instancer::emit(int max) {
  for (int i = 0; i < max; ++i) {
    throw_worm(engine::random::range(c_min_force, c_max_force));
    co_await s_delay;
  }
}

engine::routine worm_instancer::emit(int max, engine::wait_seconds delay) {
  co_await delay;
  for (int i = 0; i < max; ++i) {
    throw_worm(c_force);
    co_await delay;
  }
}

void worm_instancer::emit_array(int index, int max) {
  // An index outside the table, such as -1 or 5, starts nothing.
  if (index < 0 || index >= static_cast<int>(m_delays.size())) return;
  start_routine(emit(max, m_delays[static_cast<std::size_t>(index)]));
}

}  // namespace pellimor
