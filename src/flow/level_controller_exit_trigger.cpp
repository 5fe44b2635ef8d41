/*
 * Turns its object into a trigger that starts the fade to the next level. The entering collider is
 * not examined, so the layer set in awake does the filtering; without a live level controller an
 * entry does nothing.
 */
#include "flow/level_controller_exit_trigger.hpp"

#include "flow/level_controller.hpp"
#include "frame/help_lib.hpp"
#include "frame/physics_layers.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene_object.hpp"

namespace pellimor {

void level_controller_exit_trigger::awake() {
  game_object().set_layer(physics_layers::tutorial_trigger());
  for (auto* c : game_object().get_components<engine::collider>()) c->set_is_trigger(true);
}

void level_controller_exit_trigger::on_trigger_enter(engine::collider&) {
  if (auto* lc = level_controller::get()) lc->fade_out_to_next_level();
}

namespace {
const engine::registration<level_controller_exit_trigger> k_exit_trigger("level_controller_exit_trigger");
}  // namespace

}  // namespace pellimor
