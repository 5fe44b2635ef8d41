/*
 * Looks up the monster once on waking, makes the object a trigger volume, and on entry runs the
 * derived class's action before deactivating the object.
 */
#include "boss/funny_trigger_base.hpp"

#include "boss/funny_base.hpp"
#include "frame/help_lib.hpp"
#include "frame/physics_layers.hpp"
#include "platform/physics/collider.hpp"
#include "platform/scene/scene_object.hpp"

namespace pellimor {

void funny_trigger_base::awake() {
  m_funny = help_lib::find_object<funny_base>();
  // The tutorial-trigger layer is reached by the endoscope alone.
  game_object().set_layer(physics_layers::tutorial_trigger());
  // Covers all colliders on this object, so a volume may be built from several shapes.
  for (auto* c : game_object().get_components<engine::collider>()) c->set_is_trigger(true);
}

void funny_trigger_base::on_trigger_enter(engine::collider&) {
  on_trigger_enter();
  game_object().set_active(false);
}

}  // namespace pellimor
