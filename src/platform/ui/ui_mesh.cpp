/*
 * Gathers triangles as plain vertex triples and opens a new batch only when a triangle arrives
 * with another texture or mode than the last batch, so draw order is kept and a use without
 * triangles leaves no batch.
 */
#include "platform/ui/ui_mesh.hpp"

#include <algorithm>

namespace engine::ui {

void ui_mesh::clear() {
  m_vertices.clear();
  m_batches.clear();
}

void ui_mesh::use(texture* tex, ui_texture_mode mode) {
  m_tex = tex;
  m_mode = mode;
}

ui_vertex ui_mesh::vertex(vec2 p, vec2 uv, const color& c) {
  // Clamped, then rounded to the nearest step: 0.5 becomes 128.
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return ui_vertex{p, uv, {byte(c.r), byte(c.g), byte(c.b), byte(c.a)}};
}

void ui_mesh::add_triangle(const ui_vertex& a, const ui_vertex& b, const ui_vertex& c) {
  if (m_batches.empty() || m_batches.back().tex != m_tex || m_batches.back().mode != m_mode)
    m_batches.push_back({m_tex, m_mode, static_cast<int>(m_vertices.size()), 0});
  m_vertices.push_back(a);
  m_vertices.push_back(b);
  m_vertices.push_back(c);
  m_batches.back().count += 3;
}

// Stays within the last batch even for a larger n, and removes the batch once it is empty.
void ui_mesh::drop_last(int n) {
  if (m_batches.empty()) return;
  n = std::min(n, m_batches.back().count);
  m_vertices.resize(m_vertices.size() - static_cast<std::size_t>(n));
  if ((m_batches.back().count -= n) == 0) m_batches.pop_back();
}

void ui_mesh::add_quad(const vec2 p[4], const vec2 uv[4], const color& c) {
  ui_vertex v[4];
  for (int i = 0; i < 4; ++i) v[i] = vertex(p[i], uv[i], c);
  add_triangle(v[0], v[1], v[2]);
  add_triangle(v[0], v[2], v[3]);
}

}  // namespace engine::ui
