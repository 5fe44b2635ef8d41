/*
 * Draws the animation speeds anew at every enabling, not once at start, after the base class has
 * done its own enabling.
 */
#include "things/egg_larvae.hpp"

#include "platform/anim/animation.hpp"
#include "platform/scene/scene_object.hpp"
#include "things/creature_anim.hpp"

namespace pellimor {

void egg_larvae::on_enable() {
  grabbable::on_enable();
  creature_anim::randomise_speeds(get_component<engine::animation>(), 0.9f, 1.75f);
}

}  // namespace pellimor
