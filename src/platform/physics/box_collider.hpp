#pragma once
#include "platform/physics/collider.hpp"

namespace engine {

// A box of the given size (full edge lengths, local space) around the centre.
class box_collider : public collider {
 public:
  vec3 m_size{1.0f};

  vec3 size() const { return m_size; }
  void set_size(const vec3& s);

  void shape_key(std::vector<float>& key, const vec3& scale, bool dynamic_body) const override;
  std::unique_ptr<btCollisionShape> build_shape(const vec3& scale, bool dynamic_body,
                                                detail::collider_rec& rec) const override;
};

}  // namespace engine
