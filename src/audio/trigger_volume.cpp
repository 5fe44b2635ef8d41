/*
 * Moves an object to the tutorial-trigger layer and turns each of its own colliders into a
 * trigger.
 */
#include "audio/trigger_volume.hpp"

#include "frame/help_lib.hpp"
#include "platform/physics/collider.hpp"

namespace pellimor {

void make_audio_trigger_volume(engine::scene_object& o) {
  o.set_layer(help_lib::c_physics_layer_tutorial_trigger);
  for (auto* c : o.get_components<engine::collider>()) c->set_is_trigger(true);
}

}  // namespace pellimor
