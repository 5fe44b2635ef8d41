/*
 * Sizes a sphere for Bullet from its radius and its object's scale. The key and the built shape
 * both take the same scaled radius, so they cannot disagree about the size.
 */
#include "platform/physics/sphere_collider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/physics/bullet_records.hpp"
#include "platform/physics/physics_material.hpp"
#include "platform/scene/registry.hpp"

namespace engine {

namespace {
// Absolute values let mirrored scales work, and the 1e-4 floor keeps a zero radius or scale from
// giving a sphere of no size. Radius 0.5 at scale (1, -3, 2) gives 1.5.
float scaled_radius(float r, const vec3& scale) {
  const vec3 s = glm::abs(scale);
  return std::max(std::abs(r) * std::max({s.x, s.y, s.z}), 1e-4f);
}
}  // namespace

void sphere_collider::set_radius(float r) {
  m_radius = r;
  shape_changed();
}

void sphere_collider::shape_key(std::vector<float>& key, const vec3& scale, bool) const {
  key.push_back(scaled_radius(m_radius, scale));
}

std::unique_ptr<btCollisionShape> sphere_collider::build_shape(const vec3& scale, bool, detail::collider_rec&) const {
  return std::make_unique<btSphereShape>(scaled_radius(m_radius, scale));
}

namespace {
const registration<sphere_collider> k_sphere_collider("sphere_collider", [](auto& f) {
  f.field("m_is_trigger", &sphere_collider::m_is_trigger);
  f.field("m_center", &sphere_collider::m_center);
  f.field("m_material", &sphere_collider::m_material);
  f.field("m_radius", &sphere_collider::m_radius);
});
}  // namespace

}  // namespace engine
