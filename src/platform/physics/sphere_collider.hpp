#pragma once
#include "platform/physics/collider.hpp"

namespace engine {

// A sphere around the centre; the largest axis of the object's scale scales the radius.
class sphere_collider : public collider {
 public:
  float m_radius = 0.5f;

  float radius() const { return m_radius; }
  void set_radius(float r);

  void shape_key(std::vector<float>& key, const vec3& scale, bool dynamic_body) const override;
  std::unique_ptr<btCollisionShape> build_shape(const vec3& scale, bool dynamic_body,
                                                detail::collider_rec& rec) const override;
};

}  // namespace engine
