/*
 * Collects one camera's draws: begin empties the list and fixes the view, add drops what lies
 * outside the frustum and records the rest, and sort puts them in drawing order. The view is kept
 * by pointer, so it has to outlive the list's use, and begin has to come before add.
 */
#include "platform/render/render_list.hpp"

#include <algorithm>

#include "platform/render/camera.hpp"
#include "platform/render/material.hpp"

namespace engine {

void camera_view::set(engine::camera& c, const mat4& view_matrix, const mat4& projection_matrix) {
  cam = &c;
  view = view_matrix;
  projection = projection_matrix;
  view_projection = projection * view;
  const mat4 inv = glm::inverse(view);
  position = vec3(inv[3]);
  right = glm::normalize(vec3(inv[0]));
  up = glm::normalize(vec3(inv[1]));
  forward = glm::normalize(vec3(inv[2]));
  // Gribb-Hartmann planes from the combined matrix (rows of the transposed matrix).
  const mat4 m = glm::transpose(view_projection);
  planes[0] = m[3] + m[0];
  planes[1] = m[3] - m[0];
  planes[2] = m[3] + m[1];
  planes[3] = m[3] - m[1];
  planes[4] = m[3] + m[2];
  planes[5] = m[3] - m[2];
  // Unit normals make the plane test a true distance, which sees compares with a radius: at radius
  // 2, a centre 1.5 outside a plane still passes and one 2.5 outside does not.
  for (auto& p : planes) p /= glm::length(vec3(p));
}

bool camera_view::sees(const vec3& centre, float radius) const {
  for (const auto& p : planes)
    if (glm::dot(vec3(p), centre) + p.w < -radius) return false;
  return true;
}

void render_list::begin(const camera_view& view) {
  m_view = &view;
  m_items.clear();
}

void render_list::add(mesh& m, const mat4& model, material* mat, const bounds& world_bounds, renderer* owner,
                      int index_count) {
  if (!mat) return;
  const float radius = glm::length(world_bounds.extents);
  if (!m_view->sees(world_bounds.center, radius)) return;
  const float depth = glm::dot(world_bounds.center - m_view->position, m_view->forward);
  m_items.push_back({&m, mat, model, world_bounds.center, radius, depth, index_count, owner});
}

void render_list::sort() {
  // Shaders and materials are compared by address, which groups equal ones but gives no meaningful
  // order between them. At queue 3000, depth 9 draws before depth 5; ties keep the order of
  // adding.
  std::stable_sort(m_items.begin(), m_items.end(), [](const draw_item& a, const draw_item& b) {
    const int qa = a.mat->state().queue, qb = b.mat->state().queue;
    if (qa != qb) return qa < qb;
    if (qa >= render_state::queue_transparent) return a.depth > b.depth;
    if (a.mat->get_shader() != b.mat->get_shader()) return a.mat->get_shader() < b.mat->get_shader();
    if (a.mat != b.mat) return a.mat < b.mat;
    return a.depth < b.depth;
  });
}

}  // namespace engine
