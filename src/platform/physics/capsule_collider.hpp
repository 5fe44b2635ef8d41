#pragma once
#include "platform/physics/collider.hpp"

namespace engine {

// A capsule along one local axis (0 x, 1 y, 2 z); the height includes both caps.
class capsule_collider : public collider {
 public:
  float m_radius = 0.5f;
  float m_height = 2.0f;
  int m_direction = 1;

  void set_radius(float r);
  void set_height(float h);
  void set_direction(int axis);

  void shape_key(std::vector<float>& key, const vec3& scale, bool dynamic_body) const override;
  std::unique_ptr<btCollisionShape> build_shape(const vec3& scale, bool dynamic_body,
                                                detail::collider_rec& rec) const override;
};

}  // namespace engine
