#pragma once
// Scene queries and settings of the 3D physics: ray casts with a length and a layer mask,
// sphere casts and overlaps, gravity and the layer collision matrix.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/math.hpp"

namespace engine {

class collider;
class rigid_body;
class transform;

struct raycast_hit {
  vec3 point{0.0f};
  vec3 normal{0.0f};  // faces back along the ray
  float distance = 0.0f;
  engine::collider* collider = nullptr;
  engine::rigid_body* rigidbody = nullptr;  // the body the collider belongs to, if any
  int triangle_index = -1;  // mesh colliders: the triangle hit (its three vertex indices follow)
  vec3 barycentric{0.0f};  // mesh colliders: weights of the triangle's three vertices at the point
  // The rigid body's transform when there is one, else the collider's.
  engine::transform* transform() const;
};

namespace physics {

inline constexpr std::uint32_t all_layers = 0xffffffffu;
// Every layer but "ignore raycast" (2).
inline constexpr std::uint32_t default_raycast_layers = ~(1u << 2);

// The nearest hit along the ray within max_distance on the layers of the mask. A ray of zero
// length or zero direction hits nothing. Triggers are skipped unless asked for.
bool raycast(const vec3& origin, const vec3& direction, float max_distance, std::uint32_t layer_mask,
             raycast_hit& hit, bool include_triggers = false);
bool raycast(const vec3& origin, const vec3& direction, float max_distance = math::infinity,
             std::uint32_t layer_mask = default_raycast_layers, bool include_triggers = false);
// Every hit along the ray, nearest first.
std::vector<raycast_hit> raycast_all(const vec3& origin, const vec3& direction, float max_distance,
                                     std::uint32_t layer_mask = default_raycast_layers,
                                     bool include_triggers = false);
// A sphere swept along the ray: distance is how far its centre travelled.
bool sphere_cast(const vec3& origin, float radius, const vec3& direction, float max_distance,
                 std::uint32_t layer_mask, raycast_hit& hit, bool include_triggers = false);
// Colliders touching or inside the sphere, in the order they were created.
std::vector<collider*> overlap_sphere(const vec3& center, float radius, std::uint32_t layer_mask = all_layers,
                                      bool include_triggers = false);

vec3 gravity();
void set_gravity(const vec3& g);

// The layer collision matrix (project settings from "physics_layers.json").
bool layers_collide(int a, int b);
void ignore_layer_collision(int a, int b, bool ignore = true);
std::uint32_t layer_collision_mask(int layer);
int name_to_layer(const std::string& name);
std::string layer_to_name(int layer);
void load_layer_settings();

// Applies transform changes to the physics at once instead of at the next step.
void sync_transforms();
// Runs one physics step by hand (tools and benchmarks; the main loop steps by itself).
void simulate(float step);

}  // namespace physics
}  // namespace engine
