/*
 * Turns signed-distance functions into antialiased pixels and writes them as a PNG. The shape
 * builders return closures that own copies of their parameters, so shapes nest freely and nothing
 * is evaluated until fill samples them. Each fill composites over m_pixels, which makes call order
 * the stacking order. Colours stay premultiplied in memory until save_png divides the alpha out.
 */
#include "sprite.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace mobile_sprites {

sprite::sprite(int width, int height) : m_width(width), m_height(height), m_pixels(width * height, rgba{0, 0, 0, 0}) {}

void sprite::fill(const shape& s, const shader& colour) {
  constexpr int n = 4;
  for (int y = 0; y < m_height; ++y)
    for (int x = 0; x < m_width; ++x) {
      float cover = 0.0f;
      for (int sy = 0; sy < n; ++sy)
        for (int sx = 0; sx < n; ++sx)
          if (s(x + (sx + 0.5f) / n, y + (sy + 0.5f) / n) < 0.0f) cover += 1.0f;
      // Untouched pixels are left as they are, and the shader is not called for them.
      if (cover == 0.0f) continue;
      cover /= n * n;
      // The colour is taken once at the pixel's centre, so only edges are antialiased, not detail
      // within a shader.
      rgba c = colour(x + 0.5f, y + 0.5f);
      // Coverage scales alpha: 8 of 16 samples inside with alpha 0.5 gives a = 0.25.
      const float a = std::clamp(c.a, 0.0f, 1.0f) * cover;
      rgba& d = m_pixels[y * m_width + x];
      d.r = c.r * a + d.r * (1 - a);
      d.g = c.g * a + d.g * (1 - a);
      d.b = c.b * a + d.b * (1 - a);
      d.a = a + d.a * (1 - a);
    }
}

void sprite::fill(const shape& s, rgba colour) {
  fill(s, [colour](float, float) { return colour; });
}

bool sprite::save_png(const std::string& path) const {
  std::vector<std::uint8_t> out(m_pixels.size() * 4);
  auto byte = [](float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  for (std::size_t i = 0; i < m_pixels.size(); ++i) {
    const rgba& p = m_pixels[i];
    // Stored straight, as sprite files are.
    const float inv = p.a > 0.0f ? 1.0f / p.a : 0.0f;
    // A stored red of 0.25 at alpha 0.25 is written as 255 with alpha 64. Fully transparent pixels
    // become black.
    out[i * 4 + 0] = byte(p.r * inv);
    out[i * 4 + 1] = byte(p.g * inv);
    out[i * 4 + 2] = byte(p.b * inv);
    out[i * 4 + 3] = byte(p.a);
  }
  return stbi_write_png(path.c_str(), m_width, m_height, 4, out.data(), m_width * 4) != 0;
}

shape circle(float cx, float cy, float r) {
  return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

shape ellipse(float cx, float cy, float rx, float ry) {
  // Not an exact distance, but its sign is right, which is all the sampling needs.
  return [=](float x, float y) {
    const float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return (std::sqrt(dx * dx + dy * dy) - 1.0f) * std::min(rx, ry);
  };
}

shape rounded_box(float x0, float y0, float x1, float y1, float radius) {
  const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
  // Half extents of the box without its rounding. The radius is added back in the distance, so it
  // should not exceed half the shorter side.
  const float hx = (x1 - x0) * 0.5f - radius, hy = (y1 - y0) * 0.5f - radius;
  return [=](float x, float y) {
    const float qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
    return std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
  };
}

shape segment(float ax, float ay, float bx, float by, float half_width) {
  return [=](float x, float y) {
    const float px = x - ax, py = y - ay, vx = bx - ax, vy = by - ay;
    const float len2 = vx * vx + vy * vy;
    // Clamping the projection to the ends gives round caps. A segment of zero length becomes a
    // dot.
    const float t = len2 > 0 ? std::clamp((px * vx + py * vy) / len2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(px - vx * t, py - vy * t) - half_width;
  };
}

shape polygon(std::vector<std::pair<float, float>> pts) {
  // Clockwise or not, the distance to the outside of every edge; the largest decides.
  float area = 0.0f;
  for (std::size_t i = 0; i < pts.size(); ++i) {
    auto [x0, y0] = pts[i];
    auto [x1, y1] = pts[(i + 1) % pts.size()];
    area += x0 * y1 - x1 * y0;
  }
  // The sign of the shoelace area tells the winding, and orient flips the edge distances so that
  // inside is negative either way.
  const float orient = area >= 0 ? 1.0f : -1.0f;
  return [pts, orient](float x, float y) {
    float d = -1e9f;
    for (std::size_t i = 0; i < pts.size(); ++i) {
      auto [x0, y0] = pts[i];
      auto [x1, y1] = pts[(i + 1) % pts.size()];
      const float ex = x1 - x0, ey = y1 - y0, len = std::hypot(ex, ey);
      // Repeated points make an edge without a direction, which would divide by zero.
      if (len == 0) continue;
      // Taking the maximum intersects the edges' half planes, so only convex outlines come out as
      // drawn.
      d = std::max(d, orient * ((x - x0) * ey - (y - y0) * ex) / len);
    }
    return d;
  };
}

shape unite(std::vector<shape> parts) {
  return [parts](float x, float y) {
    // An empty list stays at this large distance and covers nothing.
    float d = 1e9f;
    for (auto& p : parts) d = std::min(d, p(x, y));
    return d;
  };
}

shape intersect(shape a, shape b) {
  return [a, b](float x, float y) { return std::max(a(x, y), b(x, y)); };
}

shape subtract(shape a, shape b) {
  return [a, b](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

shape grow(shape s, float by) {
  return [s, by](float x, float y) { return s(x, y) - by; };
}

rgba mix(rgba a, rgba b, float t) {
  // The clamp makes gradients hold their end colours outside y0 to y1.
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

shader vertical(rgba top, rgba bottom, float y0, float y1) {
  return [=](float, float y) { return mix(top, bottom, (y - y0) / (y1 - y0)); };
}

}  // namespace mobile_sprites
