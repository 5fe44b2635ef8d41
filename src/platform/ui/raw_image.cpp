/*
 * Draws the rectangle as one quad, moving its corners into canvas space and pairing them with uv
 * corners in the same order: lower left, upper left, upper right, lower right.
 */
#include "platform/ui/raw_image.hpp"

#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_mesh.hpp"
#include "platform/ui/ui_renderer.hpp"

namespace engine::ui {

void raw_image::populate(ui_mesh& mesh, const mat4& to_canvas, const color& tint) {
  const ui_rect& r = rect().rect();
  mesh.use(m_texture ? m_texture : ui_renderer::white_texture(), ui_renderer::mode_of(m_texture));
  vec2 mn = r.min, mx = r.max();
  vec2 local[4] = {mn, {mn.x, mx.y}, mx, {mx.x, mn.y}};
  vec2 p[4];
  for (int i = 0; i < 4; ++i) p[i] = vec2(to_canvas * vec4(local[i], 0.0f, 1.0f));
  // Width and height become a far corner: (0.25, 0, 0.5, 1) spans u from 0.25 to 0.75.
  vec2 u0(m_uv_rect.x, m_uv_rect.y), u1 = u0 + vec2(m_uv_rect.z, m_uv_rect.w);
  vec2 uv[4] = {u0, {u0.x, u1.y}, u1, {u1.x, u0.y}};
  mesh.add_quad(p, uv, tint);
}

}  // namespace engine::ui
