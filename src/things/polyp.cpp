/*
 * Takes health from the x scale, so a polyp at scale 0.5 has 1.5, and moves only while its body is
 * not kinematic.
 */
#include "things/polyp.hpp"

#include "platform/physics/rigid_body.hpp"
#include "platform/scene/transform.hpp"

namespace pellimor {

void polyp::awake() {
  thing::awake();
  m_scale = transform().local_scale().x;
  m_hp = 3.0f * m_scale;
  m_gib_num = 3;
}

void polyp::fixed_update() {
  if (!m_rigidbody || m_rigidbody->is_kinematic()) return;
  if (m_is_flushing)
    on_flush_update();
  else
    on_dynamic_update();
}

}  // namespace pellimor
