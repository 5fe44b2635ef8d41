/*
 * Makes its object a trigger volume and reports enters and exits to the scene's transition_ui,
 * whichever collider caused them; without that screen the event is dropped.
 */
#include "menus/transition_ui_trigger.hpp"

#include "frame/help_lib.hpp"
#include "frame/physics_layers.hpp"
#include "menus/transition_ui.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/scene_object.hpp"

namespace pellimor {

void transition_ui_trigger::awake() {
  game_object().set_layer(physics_layers::tutorial_trigger());
  if (auto* c = game_object().get_component<engine::collider>()) c->set_is_trigger(true);
}

void transition_ui_trigger::on_trigger_enter(engine::collider&) {
  if (transition_ui* t = transition_ui::get()) t->camera_entered();
}

void transition_ui_trigger::on_trigger_exit(engine::collider&) {
  if (transition_ui* t = transition_ui::get()) t->camera_left();
}

}  // namespace pellimor
