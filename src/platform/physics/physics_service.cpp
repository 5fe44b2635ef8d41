/*
 * Resets the shared physics world at the start of a run, then sets gravity and loads the layer
 * settings; a malformed settings file makes start throw, not return false.
 */
#include "platform/physics/physics_service.hpp"

#include "platform/physics/physics_world.hpp"

namespace engine {

bool physics_service::start(const launch_options&) {
  auto& w = physics_world::instance();
  w.reset();
  w.set_gravity(vec3(0.0f, -9.81f, 0.0f));
  w.layers().load_project_settings();
  return true;
}

void physics_service::fixed_step(float step) { physics_world::instance().step(step); }

void physics_service::shutdown() {}

namespace {
const subsystem_registration<physics_service> k_physics_service(10);
}  // namespace

}  // namespace engine
