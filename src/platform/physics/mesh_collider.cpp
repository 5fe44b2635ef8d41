/*
 * Turns vertices and triangle indices into a Bullet shape: a convex hull when the collider is
 * convex or its body dynamic, else a static triangle tree. set_mesh checks the data once, so
 * build_shape can use the indices unchecked. Each new mesh raises a version that goes into the
 * shape key, which makes the key differ even when scale and flags stay the same.
 */
#include "platform/physics/mesh_collider.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/log.hpp"
#include "platform/physics/bullet_records.hpp"
#include "platform/physics/physics_material.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene_object.hpp"

namespace engine {

void mesh_collider::set_mesh(std::vector<vec3> vertices, std::vector<std::uint32_t> triangles) {
  // Drops an incomplete last triangle: 8 indices become 6.
  triangles.resize(triangles.size() - triangles.size() % 3);
  const auto n = vertices.size();
  const bool in_range = std::all_of(triangles.begin(), triangles.end(), [n](std::uint32_t i) { return i < n; });
  if (!in_range) {
    log::error("mesh collider on \"" + game_object().name() + "\": a triangle index is past the " +
               std::to_string(n) + " vertices; the collider is left empty");
    vertices.clear();
    triangles.clear();
  }
  m_vertices = std::move(vertices);
  m_triangles = std::move(triangles);
  ++m_version;
  shape_changed();
}

std::array<std::uint32_t, 3> mesh_collider::triangle(int index) const {
  // An index of -1, which a ray-cast hit without a triangle carries, ends here too.
  if (index < 0 || index >= triangle_count()) return {0, 0, 0};
  const auto i = static_cast<std::size_t>(index) * 3;
  return {m_triangles[i], m_triangles[i + 1], m_triangles[i + 2]};
}

void mesh_collider::set_convex(bool value) {
  m_convex = value;
  shape_changed();
}

// Both reasons for a hull share one flag, so changing m_convex on a dynamic body leaves the key as
// it was.
void mesh_collider::shape_key(std::vector<float>& key, const vec3& scale, bool dynamic_body) const {
  // The version in two halves that floats hold exactly.
  key.insert(key.end(), {static_cast<float>(m_version & 0xffffu), static_cast<float>((m_version >> 16) & 0xffffffu),
                         scale.x, scale.y, scale.z, (m_convex || dynamic_body) ? 1.0f : 0.0f});
}

std::unique_ptr<btCollisionShape> mesh_collider::build_shape(const vec3& scale, bool dynamic_body,
                                                             detail::collider_rec& rec) const {
  if (m_vertices.empty()) return nullptr;
  // A body that moves needs a convex shape: Bullet cannot collide two meshes.
  if (m_convex || dynamic_body) {
    auto hull = std::make_unique<btConvexHullShape>();
    for (auto& v : m_vertices) hull->addPoint(detail::to_bt(v * scale), false);
    hull->recalcLocalAabb();
    hull->optimizeConvexHull();
    btVector3 lo, hi;
    hull->getAabb(btTransform::getIdentity(), lo, hi);
    // The thinnest side sets the margin: 0.4 gives 0.02, while 2 would give 0.1 and is capped at
    // 0.04.
    const btVector3 size = hi - lo;
    // Bullet puts the margin outside a hull; keep small things their own size.
    hull->setMargin(std::clamp(0.05f * std::min({size.x(), size.y(), size.z()}), 0.001f, 0.04f));
    return hull;
  }
  if (m_triangles.empty()) return nullptr;
  // Bullet's index array only points at these buffers, so they live in the record and must outlast
  // the shape. Building again overwrites them, so a mesh shape built earlier from the same record
  // must not be used afterwards.
  auto& m = rec.mesh;
  m.vertices.resize(m_vertices.size() * 3);
  for (std::size_t i = 0; i < m_vertices.size(); ++i) {
    const vec3 v = m_vertices[i] * scale;
    m.vertices[i * 3] = v.x;
    m.vertices[i * 3 + 1] = v.y;
    m.vertices[i * 3 + 2] = v.z;
  }
  m.indices.assign(m_triangles.begin(), m_triangles.end());
  m.arrays = std::make_unique<btTriangleIndexVertexArray>(
      static_cast<int>(m.indices.size() / 3), m.indices.data(), static_cast<int>(3 * sizeof(int)),
      static_cast<int>(m_vertices.size()), m.vertices.data(), static_cast<int>(3 * sizeof(btScalar)));
  return std::make_unique<btBvhTriangleMeshShape>(m.arrays.get(), true, true);
}

namespace {
// The geometry is not a scene field: a collider read from a scene has no shape until set_mesh is
// called.
const registration<mesh_collider> k_mesh_collider("mesh_collider", [](auto& f) {
  f.field("m_is_trigger", &mesh_collider::m_is_trigger);
  f.field("m_material", &mesh_collider::m_material);
  f.field("m_convex", &mesh_collider::m_convex);
});
}  // namespace

}  // namespace engine
