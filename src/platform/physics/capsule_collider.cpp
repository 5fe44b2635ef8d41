/*
 * Builds a Bullet capsule along one of three axes from a radius, a total height and the object's
 * scale. Both the key and the shape come from measure, so they agree on the clamped numbers. The
 * setters store the raw values and call shape_changed.
 */
#include "platform/physics/capsule_collider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/physics/bullet_records.hpp"
#include "platform/physics/physics_material.hpp"
#include "platform/scene/registry.hpp"

namespace engine {

namespace {
struct capsule_size {
  int axis;
  float radius;
  float cylinder;  // distance between the caps' centres
};

// Height follows the scale along the axis, radius the larger of the other two. Radius 0.5, height
// 2, direction 1 and scale (1, 3, 2) give radius 1, total 6 and cylinder 4.
capsule_size measure(float radius, float height, int direction, const vec3& scale) {
  const int axis = std::clamp(direction, 0, 2);
  const vec3 s = glm::abs(scale);
  const float along = s[axis];
  const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  const float r = std::max(std::abs(radius) * across, 1e-4f);
  // The total is at least two radii, so the cylinder is never negative; a shorter capsule becomes
  // a sphere.
  const float total = std::max(std::abs(height) * along, 2.0f * r);
  return {axis, r, total - 2.0f * r};
}
}  // namespace

void capsule_collider::set_radius(float r) {
  m_radius = r;
  shape_changed();
}

void capsule_collider::set_height(float h) {
  m_height = h;
  shape_changed();
}

void capsule_collider::set_direction(int axis) {
  m_direction = axis;
  shape_changed();
}

void capsule_collider::shape_key(std::vector<float>& key, const vec3& scale, bool) const {
  auto c = measure(m_radius, m_height, m_direction, scale);
  key.insert(key.end(), {static_cast<float>(c.axis), c.radius, c.cylinder});
}

std::unique_ptr<btCollisionShape> capsule_collider::build_shape(const vec3& scale, bool, detail::collider_rec&) const {
  auto c = measure(m_radius, m_height, m_direction, scale);
  if (c.axis == 0) return std::make_unique<btCapsuleShapeX>(c.radius, c.cylinder);
  if (c.axis == 2) return std::make_unique<btCapsuleShapeZ>(c.radius, c.cylinder);
  // Bullet's plain capsule stands along Y, which is axis 1.
  return std::make_unique<btCapsuleShape>(c.radius, c.cylinder);
}

namespace {
const registration<capsule_collider> k_capsule_collider("capsule_collider", [](auto& f) {
  f.field("m_is_trigger", &capsule_collider::m_is_trigger);
  f.field("m_center", &capsule_collider::m_center);
  f.field("m_material", &capsule_collider::m_material);
  f.field("m_radius", &capsule_collider::m_radius);
  f.field("m_height", &capsule_collider::m_height);
  f.field("m_direction", &capsule_collider::m_direction);
});
}  // namespace

}  // namespace engine
