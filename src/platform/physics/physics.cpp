/*
 * Gives game code free functions over the single physics world, so callers need not know that
 * class. Queries pass their arguments straight on and share its rules for refreshing and for
 * unusable rays. The layer functions work on that world's collision matrix, whose changes reach
 * existing bodies when the world next refreshes.
 */
#include "platform/physics/physics.hpp"

#include "platform/physics/collider.hpp"
#include "platform/physics/physics_world.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/scene/scene_object.hpp"

namespace engine {

// A hit on a child collider thus leads to the object that moves as a whole. A hit that was never
// filled in has neither pointer and gives null.
transform* raycast_hit::transform() const {
  if (rigidbody) return &rigidbody->transform();
  return collider ? &collider->transform() : nullptr;
}

namespace physics {

bool raycast(const vec3& origin, const vec3& direction, float max_distance, std::uint32_t layer_mask,
             raycast_hit& hit, bool include_triggers) {
  return physics_world::instance().raycast(origin, direction, max_distance, layer_mask, &hit, include_triggers);
}

// Passes null for the hit, which spares the work of filling in a point, normal and triangle when
// only yes or no matters.
bool raycast(const vec3& origin, const vec3& direction, float max_distance, std::uint32_t layer_mask,
             bool include_triggers) {
  return physics_world::instance().raycast(origin, direction, max_distance, layer_mask, nullptr, include_triggers);
}

std::vector<raycast_hit> raycast_all(const vec3& origin, const vec3& direction, float max_distance,
                                     std::uint32_t layer_mask, bool include_triggers) {
  return physics_world::instance().raycast_all(origin, direction, max_distance, layer_mask, include_triggers);
}

// A radius that is not positive turns the sweep into a plain ray cast.
bool sphere_cast(const vec3& origin, float radius, const vec3& direction, float max_distance,
                 std::uint32_t layer_mask, raycast_hit& hit, bool include_triggers) {
  return physics_world::instance().sphere_cast(origin, radius, direction, max_distance, layer_mask, hit,
                                               include_triggers);
}

std::vector<collider*> overlap_sphere(const vec3& center, float radius, std::uint32_t layer_mask,
                                      bool include_triggers) {
  return physics_world::instance().overlap_sphere(center, radius, layer_mask, include_triggers);
}

vec3 gravity() { return physics_world::instance().gravity(); }
void set_gravity(const vec3& g) { physics_world::instance().set_gravity(g); }

bool layers_collide(int a, int b) { return physics_world::instance().layers().collides(a, b); }
// The flag is inverted, because the matrix stores which pairs collide, not which are ignored. Both
// directions change together.
void ignore_layer_collision(int a, int b, bool ignore) {
  physics_world::instance().layers().set_collides(a, b, !ignore);
}
std::uint32_t layer_collision_mask(int layer) { return physics_world::instance().layers().mask(layer); }
int name_to_layer(const std::string& name) { return physics_world::instance().layers().layer_of(name); }
std::string layer_to_name(int layer) { return physics_world::instance().layers().name(layer); }
void load_layer_settings() { physics_world::instance().layers().load_project_settings(); }

// Calls refresh directly, so transforms are compared with the last known poses even when nothing
// has been flagged as changed.
void sync_transforms() { physics_world::instance().refresh(); }
void simulate(float step) { physics_world::instance().step(step); }

}  // namespace physics
}  // namespace engine
