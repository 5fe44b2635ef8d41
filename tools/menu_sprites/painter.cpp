/*
 * Paints layers into a float RGBA picture and writes it as a PNG. Shapes are closures that return
 * a signed distance, so they can be nested freely, for example an inflated union of segments. A
 * fill turns the distance into pixel coverage and blends the shade over what is there, so the
 * order of calls is the order of the layers. Pixels stay premultiplied until saving converts them
 * to straight alpha.
 */
#include "painter.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace menu_sprites {

painter::painter(int width, int height) : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width * height)) {
  for (auto& p : m_pixels) p = {0, 0, 0, 0};
}

namespace {
// The colour comes in straight and is multiplied by its alpha here, while dst is already
// premultiplied. Pure red at alpha 0.5 and coverage 0.5 over an empty pixel leaves red 0.25 and
// alpha 0.25.
void over(std::array<float, 4>& dst, colour c, float coverage) {
  const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
  dst[0] = c.r * a + dst[0] * (1 - a);
  dst[1] = c.g * a + dst[1] * (1 - a);
  dst[2] = c.b * a + dst[2] * (1 - a);
  dst[3] = a + dst[3] * (1 - a);
}
}  // namespace

void painter::fill(const distance_fn& shape, const shade_fn& shade) {
  constexpr int ss = 4;
  for (int y = 0; y < m_height; ++y)
    for (int x = 0; x < m_width; ++x) {
      int inside = 0;
      for (int sy = 0; sy < ss; ++sy)
        for (int sx = 0; sx < ss; ++sx) {
          // Samples sit at 0.125, 0.375, 0.625 and 0.875 of the pixel. Both axes are divided by
          // the height, so circles stay round on a wide picture.
          const float u = (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / ss) / static_cast<float>(m_height);
          const float v = (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / ss) / static_cast<float>(m_height);
          if (shape(u, v) <= 0.0f) ++inside;
        }
      if (inside == 0) continue;
      // The shade is taken once, at the pixel's centre, which may lie just outside the shape on an
      // edge pixel.
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(m_height);
      const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(m_height);
      // With 8 of the 16 samples inside, the layer goes on at half strength.
      over(m_pixels[static_cast<std::size_t>(y * m_width + x)], shade(u, v), static_cast<float>(inside) / (ss * ss));
    }
}

void painter::fill(const distance_fn& shape, colour c) {
  fill(shape, [c](float, float) { return c; });
}

void painter::wash(const shade_fn& shade) {
  for (int y = 0; y < m_height; ++y)
    for (int x = 0; x < m_width; ++x) {
      const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(m_height);
      const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(m_height);
      over(m_pixels[static_cast<std::size_t>(y * m_width + x)], shade(u, v), 1.0f);
    }
}

bool painter::save_png(const std::string& path) const {
  std::vector<std::uint8_t> out(m_pixels.size() * 4);
  for (std::size_t i = 0; i < m_pixels.size(); ++i) {
    const auto& p = m_pixels[i];
    const float a = p[3];
    for (int c = 0; c < 3; ++c) {
      // Undoes the premultiplication, as PNG stores straight alpha: 0.25 at alpha 0.25 becomes 1
      // and is written as 255. An empty pixel has no colour to recover and is written as black,
      // which avoids dividing by zero.
      const float straight = a > 0 ? p[static_cast<std::size_t>(c)] / a : 0.0f;
      out[i * 4 + static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(std::lround(std::clamp(straight, 0.0f, 1.0f) * 255));
    }
    out[i * 4 + 3] = static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255));
  }
  return stbi_write_png(path.c_str(), m_width, m_height, 4, out.data(), m_width * 4) != 0;
}

distance_fn circle(float cx, float cy, float r) {
  return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

// hx and hy are half sizes. The box is shrunk by the corner radius and the final subtraction grows
// it back, which rounds the corners without moving the sides.
distance_fn box(float cx, float cy, float hx, float hy, float corner) {
  return [=](float x, float y) {
    const float qx = std::fabs(x - cx) - hx + corner;
    const float qy = std::fabs(y - cy) - hy + corner;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - corner;
  };
}

distance_fn segment(float ax, float ay, float bx, float by, float half_width) {
  return [=](float x, float y) {
    const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    // The nearest point on the line is held between the two ends, which gives the stroke round
    // caps. The ends must differ, since the squared length is the divisor.
    const float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(px - dx * t, py - dy * t) - half_width;
  };
}

distance_fn triangle(float ax, float ay, float bx, float by, float cx, float cy) {
  return [=](float x, float y) {
    // Inside when on the same side of all three edges; the distance is the nearest edge's.
    auto edge = [&](float x0, float y0, float x1, float y1) {
      const float ex = x1 - x0, ey = y1 - y0;
      const float len = std::hypot(ex, ey);
      return ((x - x0) * ey - (y - y0) * ex) / len;
    };
    // Flips the sign for the opposite winding, so the corners may be given in either order.
    const float orient = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax) > 0 ? 1.0f : -1.0f;
    // Beyond a corner this is the distance to an edge's extended line, so an inflated triangle
    // keeps sharp corners.
    return std::max({orient * edge(ax, ay, bx, by), orient * edge(bx, by, cx, cy), orient * edge(cx, cy, ax, ay)});
  };
}

distance_fn unite(std::vector<distance_fn> parts) {
  return [parts](float x, float y) {
    // Far outside everything, so an empty list covers nothing.
    float d = 1e9f;
    for (auto& p : parts) d = std::min(d, p(x, y));
    return d;
  };
}

distance_fn inflate(distance_fn d, float amount) {
  // Lowering the distance moves the zero line outwards; a negative amount shrinks the shape.
  return [d, amount](float x, float y) { return d(x, y) - amount; };
}

}  // namespace menu_sprites
