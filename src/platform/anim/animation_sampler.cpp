#include "platform/anim/animation_sampler.hpp"

#include "platform/anim/animation.hpp"
#include "platform/core/time.hpp"
#include "platform/scene/scene_object.hpp"

namespace engine {

void animation_sampler::after_update() {
  float dt = time::delta();
  // Sampling calls no game code, so the list cannot change under the loop.
  for (animation* a : animation::all())
    if (a->is_active_and_enabled() && !a->is_destroyed()) a->step(dt);
}

namespace {
const subsystem_registration<animation_sampler> registered(40);
}

}  // namespace engine
