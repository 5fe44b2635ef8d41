/*
 * Builds the tube's mesh once and finds where a ray first meets it. Each cast tests the triangles
 * one by one with the Möller-Trumbore method and keeps the nearest hit, with a normal turned back
 * towards the ray's origin.
 */
#include "levels/wall_surface.hpp"

#include <cmath>

#include "platform/render/mesh.hpp"
#include "platform/render/mesh_generator.hpp"

namespace pellimor {

using engine::vec3;

wall_surface::wall_surface(const nlohmann::json& colon_tube, const std::string& where)
    : m_mesh(engine::mesh_generator::build(colon_tube, where)) {}

// Defined here because the header only declares engine::mesh, and unique_ptr needs the full type
// to delete it.
wall_surface::~wall_surface() = default;

std::optional<wall_surface::hit> wall_surface::cast(const vec3& origin, const vec3& direction_in) const {
  const vec3 dir = engine::math::normalized(direction_in);
  const auto& v = m_mesh->vertices();
  const auto& n = m_mesh->normals();
  const auto& tri = m_mesh->triangles();
  std::optional<hit> best;
  // Every triangle: a level is a few tens of thousands, and it is asked a few hundred times.
  for (std::size_t i = 0; i + 2 < tri.size(); i += 3) {
    const vec3& a = v[tri[i]];
    const vec3& b = v[tri[i + 1]];
    const vec3& c = v[tri[i + 2]];
    const vec3 e1 = b - a, e2 = c - a;
    const vec3 p = glm::cross(dir, e2);
    const float det = glm::dot(e1, p);
    // The ray runs parallel to the triangle, or the triangle has no area. The sign of det is not
    // tested, so either winding can be hit.
    if (std::fabs(det) < 1e-12f) continue;
    const float inv = 1.0f / det;
    const vec3 s = origin - a;
    const float u = glm::dot(s, p) * inv;
    if (u < 0.0f || u > 1.0f) continue;
    const vec3 q = glm::cross(s, e1);
    const float w = glm::dot(dir, q) * inv;
    if (w < 0.0f || u + w > 1.0f) continue;
    const float t = glm::dot(e2, q) * inv;
    // Drops hits behind or at the origin, and those no nearer than the best.
    if (t <= 1e-5f || (best && t >= best->distance)) continue;
    // Blends the corner normals by the hit's weights; without one per vertex the flat face normal
    // serves.
    vec3 normal = n.size() == v.size() ? n[tri[i]] * (1 - u - w) + n[tri[i + 1]] * u + n[tri[i + 2]] * w
                                       : glm::cross(e1, e2);
    normal = engine::math::normalized(normal);
    // Facing back along the ray: into the tube.
    if (glm::dot(normal, dir) > 0.0f) normal = -normal;
    best = hit{origin + dir * t, normal, t};
  }
  return best;
}

}  // namespace pellimor
