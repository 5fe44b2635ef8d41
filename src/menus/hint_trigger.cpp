#include "menus/hint_trigger.hpp"

#include "frame/help_lib.hpp"
#include "menus/hint_manager.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene_object.hpp"

namespace pellimor {

void hint_trigger::on_trigger_enter(engine::collider&) {
  // Hidden first: the manager ignores hints while the trigger is still there.
  game_object().set_active(false);
  if (auto* m = hint_manager::get()) m->show_ui(0);
}

namespace {
const engine::registration<hint_trigger> k_hint_trigger("hint_trigger");
}

}  // namespace pellimor
