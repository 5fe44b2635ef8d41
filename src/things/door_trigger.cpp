/*
 * Looks the door up once at awake; with none found, the first entry still switches the trigger's
 * object off.
 */
#include "things/door_trigger.hpp"

#include "frame/help_lib.hpp"
#include "platform/scene/scene_object.hpp"
#include "things/door.hpp"

namespace pellimor {

void door_trigger::awake() { m_door = help_lib::find_object<door>(); }

void door_trigger::on_trigger_enter(engine::collider&) {
  if (m_door) m_door->on_triggered();
  game_object().set_active(false);
}

}  // namespace pellimor
