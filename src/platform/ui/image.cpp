/*
 * Turns an image into triangles in canvas space. The rectangle is first shrunk to the sprite's
 * aspect if asked, then the fill amount decides the shape: one quad for a whole image or a bar, a
 * triangle fan around the centre for a radial fill. Shapes are worked out in the rectangle's 0..1
 * space, and the same numbers serve as uvs, so a partial fill cuts the sprite off instead of
 * squashing it.
 */
#include "platform/ui/image.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/render/texture.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_mesh.hpp"
#include "platform/ui/ui_renderer.hpp"

namespace engine::ui {
namespace {

vec2 apply(const mat4& m, vec2 p) { return vec2(m * vec4(p, 0.0f, 1.0f)); }

// The point where a ray from the centre of the square [-1, 1]^2 at this angle leaves it.
vec2 square_edge(float degrees) {
  vec2 d(std::cos(degrees * math::deg2rad), std::sin(degrees * math::deg2rad));
  // Dividing by the larger component puts that coordinate on the border: 30 degrees gives (0.866,
  // 0.5) / 0.866 = (1, 0.577).
  float m = std::max(std::abs(d.x), std::abs(d.y));
  return d / m;
}

}  // namespace

void image::populate(ui_mesh& mesh, const mat4& to_canvas, const color& tint) {
  ui_rect r = rect().rect();
  if (m_preserve_aspect && m_sprite && m_sprite->width() > 0 && m_sprite->height() > 0 && r.size.x > 0 && r.size.y > 0) {
    float aspect = static_cast<float>(m_sprite->width()) / static_cast<float>(m_sprite->height());
    // The side with room to spare shrinks: a square sprite in a 200 x 100 rectangle gets 100 x
    // 100.
    vec2 fit = r.size.x / r.size.y > aspect ? vec2(r.size.y * aspect, r.size.y) : vec2(r.size.x, r.size.x / aspect);
    // r.min is -pivot * size, so this recovers the pivot. With pivot 0.5 and width 200 shrunk to
    // 100, the left edge moves from -100 to -50.
    vec2 pivot = -r.min / r.size;  // keep the pivot where it is
    r = {r.min + (r.size - fit) * pivot, fit};
  }
  mesh.use(m_sprite ? m_sprite : ui_renderer::white_texture(), ui_texture_mode::straight);
  float f = m_type == image_type::filled ? math::clamp01(m_fill_amount) : 1.0f;
  if (f <= 0.0f) return;
  // Positions and uvs of a point given in the rectangle's 0..1 space.
  auto at = [&](vec2 n) { return apply(to_canvas, r.min + n * r.size); };
  auto quad = [&](vec2 n0, vec2 n1) {
    vec2 p[4] = {at(n0), at({n0.x, n1.y}), at(n1), at({n1.x, n0.y})};
    vec2 uv[4] = {n0, {n0.x, n1.y}, n1, {n1.x, n0.y}};
    mesh.add_quad(p, uv, tint);
  };
  if (f >= 1.0f || m_type == image_type::simple) {
    quad({0, 0}, {1, 1});
    return;
  }
  switch (m_fill_method) {
    case fill_method::horizontal:
      if (m_fill_origin == 1) quad({1 - f, 0}, {1, 1});
      else quad({0, 0}, {f, 1});
      return;
    case fill_method::vertical:
      if (m_fill_origin == 1) quad({0, 1 - f}, {1, 1});
      else quad({0, 0}, {1, f});
      return;
    case fill_method::radial_360: {
      static const float origin_angle[] = {-90.0f, 0.0f, 90.0f, 180.0f};
      float start = origin_angle[std::clamp(m_fill_origin, 0, 3)];
      float dir = m_fill_clockwise ? -1.0f : 1.0f;  // angles grow anticlockwise
      float sweep = f * 360.0f;
      std::vector<vec2> fan{square_edge(start)};
      // Corners of the square that fall inside the sweep keep the sector's outline exact.
      std::vector<float> rels;
      for (int k = 0; k < 4; ++k) {
        float corner = 45.0f + 90.0f * static_cast<float>(k);
        // Distance from the start to the corner along the sweep; adding 720 keeps fmod's operand
        // positive. Clockwise from -90, the corner at 225 gives 315 mod 360, reduced from -315 +
        // 720 = 405 to 45.
        float rel = std::fmod((dir > 0 ? corner - start : start - corner) + 720.0f, 360.0f);
        if (rel > 0.0f && rel < sweep) rels.push_back(rel);
      }
      // The corners were visited by absolute angle, but the fan needs them in sweep order. A
      // clockwise half from the bottom keeps 45 and 135, giving three triangles.
      std::sort(rels.begin(), rels.end());
      for (float rel : rels) fan.push_back(square_edge(start + dir * rel));
      fan.push_back(square_edge(start + dir * sweep));
      vec2 c(0.5f);
      auto n = [](vec2 q) { return (q + 1.0f) * 0.5f; };
      for (std::size_t i = 0; i + 1 < fan.size(); ++i) {
        vec2 a = n(fan[i]), b = n(fan[i + 1]);
        mesh.add_triangle(ui_mesh::vertex(at(c), c, tint), ui_mesh::vertex(at(a), a, tint),
                          ui_mesh::vertex(at(b), b, tint));
      }
      return;
    }
  }
}

}  // namespace engine::ui
