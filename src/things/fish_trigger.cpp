/*
 * Switches its own object off after the first entry, even when the fish was already being flushed.
 */
#include "things/fish_trigger.hpp"

#include "platform/scene/scene_object.hpp"
#include "things/fish.hpp"

namespace pellimor {

void fish_trigger::on_trigger_enter(engine::collider&) {
  if (m_fish && !m_fish->m_is_flushing) m_fish->on_close_to_player();
  game_object().set_active(false);
}

}  // namespace pellimor
