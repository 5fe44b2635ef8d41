#pragma once
// A triangle mesh given as vertex positions and triangle indices (three per triangle), built once
// into a static tree: a wall that moves uses its rest shape. Convex colliders (and any mesh on a
// body that is not kinematic) use the convex hull of the vertices instead.
#include <array>
#include <cstdint>
#include <vector>

#include "platform/physics/collider.hpp"

namespace engine {

class mesh_collider : public collider {
 public:
  bool m_convex = false;

  // Indices out of range leave the collider without a shape (and say so in the log).
  void set_mesh(std::vector<vec3> vertices, std::vector<std::uint32_t> triangles);
  const std::vector<vec3>& vertices() const { return m_vertices; }
  const std::vector<std::uint32_t>& triangles() const { return m_triangles; }
  int triangle_count() const { return static_cast<int>(m_triangles.size() / 3); }
  // The vertex indices of one triangle, as a ray-cast hit's triangle_index names it.
  std::array<std::uint32_t, 3> triangle(int index) const;
  bool convex() const { return m_convex; }
  void set_convex(bool value);

  void shape_key(std::vector<float>& key, const vec3& scale, bool dynamic_body) const override;
  std::unique_ptr<btCollisionShape> build_shape(const vec3& scale, bool dynamic_body,
                                                detail::collider_rec& rec) const override;
  bool uses_center() const override { return false; }

 private:
  std::vector<vec3> m_vertices;
  std::vector<std::uint32_t> m_triangles;
  std::uint64_t m_version = 0;
};

}  // namespace engine
