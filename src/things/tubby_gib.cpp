/*
 * Hides the chunk the first time it settles and ends the step when it is flushed away.
 */
#include "things/tubby_gib.hpp"

#include "platform/physics/rigid_body.hpp"
#include "platform/scene/scene_object.hpp"
#include "things/thing_links.hpp"

namespace pellimor {

void tubby_gib::awake() {
  grabbable::awake();
  m_has_started = false;
}

void tubby_gib::on_dynamic_update() {
  // Read before the base call, which may freeze the body; comparing before and after catches the
  // one step in which it settles.
  const bool was_kinematic = m_rigidbody && m_rigidbody->is_kinematic();
  thing::on_dynamic_update();
  if (!m_has_started && m_rigidbody && !was_kinematic && m_rigidbody->is_kinematic()) {
    m_has_started = true;
    game_object().set_active(false);
  }
}

void tubby_gib::on_flush_completion() {
  thing::on_flush_completion();
  thing_links::end_step();
}

}  // namespace pellimor
