/*
 * Makes the object's collider a trigger on the tutorial-trigger layer and passes a contact on to
 * the current level_step, which does the fading and the change of step.
 */
#include "story/level_transition_trigger.hpp"

#include "frame/help_lib.hpp"
#include "frame/level_step.hpp"
#include "frame/physics_layers.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene_object.hpp"

namespace pellimor {

void level_transition_trigger::awake() {
  // The tutorial-trigger layer is reached by the endoscope alone.
  game_object().set_layer(physics_layers::tutorial_trigger());
  if (auto* c = game_object().get_component<engine::collider>()) c->set_is_trigger(true);
}

void level_transition_trigger::on_trigger_enter(engine::collider&) {
  // Without a level_step the contact has no effect.
  if (auto* lc = level_step::get()) lc->fade_out_to_next_level();
}

namespace {
// Scene files refer to the component by this string.
const engine::registration<level_transition_trigger> k_level_transition_trigger("level_transition_trigger");
}

}  // namespace pellimor
