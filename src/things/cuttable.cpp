/*
 * Draws a random starting health, up to 1.5 for an eye and 2.75 for the rest, which a subclass may
 * replace in start.
 */
#include "things/cuttable.hpp"

#include "platform/core/random.hpp"

namespace pellimor {

void cuttable::awake() {
  thing::awake();
  m_hp = m_thing_type == thing_type::eye ? engine::random::range(1.0f, 1.5f) : engine::random::range(1.0f, 2.75f);
}

void cuttable::fixed_update() {
  move_with_colon();
  on_fixed_update();
}

}  // namespace pellimor
