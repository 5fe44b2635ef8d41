/*
 * Moves an object to the tutorial-trigger layer and makes its colliders triggers; without
 * colliders, only the layer changes.
 */
#include "audio/trigger_volume.hpp"

#include "frame/help_lib.hpp"
#include "frame/physics_layers.hpp"
#include "platform/physics/collider.hpp"

namespace pellimor {

void make_audio_trigger_volume(engine::scene_object& o) {
  o.set_layer(physics_layers::tutorial_trigger());
  for (auto* c : o.get_components<engine::collider>()) c->set_is_trigger(true);
}

}  // namespace pellimor
