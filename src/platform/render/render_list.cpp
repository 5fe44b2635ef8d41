/*
 * Gathers what one camera draws and puts it in drawing order. The view must be set first, since
 * culling and depth both come from its planes, position and forward axis. A list is then begun
 * with that view, filled by renderers and sorted.
 */
#include "platform/render/render_list.hpp"

#include <algorithm>
#include <cmath>

#include "platform/render/camera.hpp"
#include "platform/render/material.hpp"
#include "platform/render/render_settings.hpp"

namespace engine {

void camera_view::set(engine::camera& c, const mat4& view_matrix, const mat4& projection_matrix) {
  cam = &c;
  view = view_matrix;
  projection = projection_matrix;
  view_projection = projection * view;
  // The inverse of the view matrix is the camera's pose in the world: its columns are the right,
  // up and forward axes and the position.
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
  // With unit normals, a plane's result is a distance in world units, which sees() can compare
  // with a radius.
  for (auto& p : planes) p /= glm::length(vec3(p));
  reach = reach_of(c);
}

float camera_view::reach_of(const engine::camera& c) {
  // Past the fog's end every fogged draw is the fog's colour: over a background of that colour
  // (within a step of an 8-bit channel) it shows nothing.
  const render_settings& env = render_settings::active();
  if (env.m_fog && env.m_fog_end > env.m_fog_start && c.m_clear_flags == camera_clear::solid_color) {
    const color& b = c.m_background;
    const color& f = env.m_fog_color;
    constexpr float step = 1.0f / 255.0f;
    if (std::fabs(b.r - f.r) <= step && std::fabs(b.g - f.g) <= step && std::fabs(b.b - f.b) <= step && b.a >= 1.0f)
      return env.m_fog_end;
  }
  return std::numeric_limits<float>::infinity();
}

// A sphere is dropped only when wholly behind one plane or wholly past the reach: with a reach of
// 50 and a radius of 2, a centre 51 away still passes, and one 53 away doesn't.
bool camera_view::sees(const vec3& centre, float radius) const {
  for (const auto& p : planes)
    if (glm::dot(vec3(p), centre) + p.w < -radius) return false;
  return glm::length(centre - position) - radius <= reach;
}

// Only the view's address is kept, so it must outlive the use of this list.
void render_list::begin(const camera_view& view) {
  m_view = &view;
  m_items.clear();
}

void render_list::add(mesh& m, const mat4& model, material* mat, const bounds& world_bounds, renderer* owner,
                      int index_count, int first_index) {
  if (!mat) return;
  const float radius = glm::length(world_bounds.extents);
  if (!m_view->sees(world_bounds.center, radius)) return;
  const float depth = glm::dot(world_bounds.center - m_view->position, m_view->forward);
  m_items.push_back({&m, mat, model, world_bounds.center, radius, depth, index_count, owner, first_index});
}

void render_list::sort() {
  // The queue decides before anything else, so depth orders transparent draws only within one
  // queue. Comparing the shader and material addresses merely puts equal ones side by side; within
  // one material, nearer draws come first. Full ties keep the order in which they were added.
  std::stable_sort(m_items.begin(), m_items.end(), [](const draw_item& a, const draw_item& b) {
    const int qa = a.mat->state().queue, qb = b.mat->state().queue;
    if (qa != qb) return qa < qb;
    if (qa >= render_state::queue_transparent) return a.depth > b.depth;
    if (a.mat->drawn_shader() != b.mat->drawn_shader()) return a.mat->drawn_shader() < b.mat->drawn_shader();
    if (a.mat != b.mat) return a.mat < b.mat;
    return a.depth < b.depth;
  });
}

}  // namespace engine
