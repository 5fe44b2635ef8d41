/*
 * Draws a health between 1 and 3, then chooses each physics step's movement by the body's
 * kinematic flag first and the flushing or grabbed flag second.
 */
#include "things/grabbable.hpp"

#include "platform/core/random.hpp"
#include "platform/physics/rigid_body.hpp"

namespace pellimor {

void grabbable::awake() {
  thing::awake();
  m_hp = engine::random::range(1.0f, 3.0f);
}

void grabbable::fixed_update() {
  if (!m_rigidbody) return;
  if (!m_rigidbody->is_kinematic()) {
    if (m_is_flushing)
      on_flush_update();
    else
      on_dynamic_update();
  } else if (!m_is_grabbed) {
    move_with_colon();
  }
}

}  // namespace pellimor
