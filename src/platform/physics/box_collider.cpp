/*
 * Builds a Bullet box from the size and the object's scale, and gives the same scaled size as a
 * key that tells one shape from another. The setter reports a change through shape_changed;
 * writing m_size directly does not.
 */
#include "platform/physics/box_collider.hpp"

#include <algorithm>
#include <cmath>

#include "platform/physics/bullet_records.hpp"
#include "platform/physics/physics_material.hpp"
#include "platform/scene/registry.hpp"

namespace engine {

void box_collider::set_size(const vec3& s) {
  m_size = s;
  shape_changed();
}

void box_collider::shape_key(std::vector<float>& key, const vec3& scale, bool) const {
  // The absolute value makes a mirrored scale give the same key.
  const vec3 s = glm::abs(m_size * scale);
  key.insert(key.end(), {s.x, s.y, s.z});
}

std::unique_ptr<btCollisionShape> box_collider::build_shape(const vec3& scale, bool, detail::collider_rec&) const {
  // Bullet takes half extents: size 2 at scale -3 gives 3. The floor keeps a flat box from having
  // zero thickness.
  const vec3 half = glm::max(glm::abs(m_size * scale) * 0.5f, vec3(1e-4f));
  auto shape = std::make_unique<btBoxShape>(detail::to_bt(half));
  // Bullet keeps the margin inside a box; a thin box needs a thin margin.
  shape->setMargin(std::min(0.04f, 0.2f * std::min({half.x, half.y, half.z})));
  return shape;
}

namespace {
const registration<box_collider> k_box_collider("box_collider", [](auto& f) {
  f.field("m_is_trigger", &box_collider::m_is_trigger);
  f.field("m_center", &box_collider::m_center);
  f.field("m_material", &box_collider::m_material);
  f.field("m_size", &box_collider::m_size);
});
}  // namespace

}  // namespace engine
