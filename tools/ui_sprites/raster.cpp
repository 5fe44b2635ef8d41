/*
 * Builds shapes as closures that return a signed distance, and paints them into a premultiplied
 * float image that can be written as a PNG. Shapes nest by capturing other shapes, and fill
 * evaluates the outermost one once per pixel, turning distance into edge coverage. Fills composite
 * in call order, so what lies behind must be painted first. The stb_image_write implementation is
 * compiled here and may be in only one source file of a program.
 */
#include "raster.hpp"

#include <algorithm>
#include <cmath>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace ui_sprites {
namespace {
float length(vec v) { return std::sqrt(v.x * v.x + v.y * v.y); }
vec sub(vec a, vec b) { return {a.x - b.x, a.y - b.y}; }
float dot(vec a, vec b) { return a.x * b.x + a.y * b.y; }
}  // namespace

sdf circle(vec c, float r) {
  return [=](vec p) { return length(sub(p, c)) - r; };
}

sdf ring(vec c, float r, float w) {
  return [=](vec p) { return std::fabs(length(sub(p, c)) - r) - w; };
}

sdf capsule(vec a, vec b, float r) {
  return [=](vec p) {
    vec pa = sub(p, a), ba = sub(b, a);
    // Position of the nearest point along a to b, held to the ends. The lower bound on the divisor
    // turns a capsule with a equal to b into a circle.
    float h = std::clamp(dot(pa, ba) / std::max(dot(ba, ba), 1e-9f), 0.0f, 1.0f);
    return length({pa.x - ba.x * h, pa.y - ba.y * h}) - r;
  };
}

sdf rounded_box(vec c, vec half, float corner) {
  return [=](vec p) {
    // Measures from a box shrunk by the corner radius, which is subtracted again at the end to
    // round the corners.
    vec q{std::fabs(p.x - c.x) - half.x + corner, std::fabs(p.y - c.y) - half.y + corner};
    vec outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return length(outside) + std::min(std::max(q.x, q.y), 0.0f) - corner;
  };
}

sdf polygon(std::vector<vec> v) {
  return [v](vec p) {
    // Holds the squared distance until the end. Needs at least one point.
    float d = dot(sub(p, v[0]), sub(p, v[0]));
    float s = 1.0f;
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
      vec e = sub(v[j], v[i]), w = sub(p, v[i]);
      float h = std::clamp(dot(w, e) / std::max(dot(e, e), 1e-9f), 0.0f, 1.0f);
      vec b{w.x - e.x * h, w.y - e.y * h};
      d = std::min(d, dot(b, b));
      // Flips the sign for each edge that a ray from p crosses, so an odd count means inside, in
      // either point order. The half-open test counts a shared corner once.
      bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
      if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
    }
    return s * std::sqrt(d);
  };
}

sdf arc(vec c, float r, float w, float from_deg, float to_deg) {
  const float pi = 3.14159265f;
  float a0 = from_deg * pi / 180.0f, a1 = to_deg * pi / 180.0f;
  vec e0{c.x + r * std::cos(a0), c.y + r * std::sin(a0)};
  vec e1{c.x + r * std::cos(a1), c.y + r * std::sin(a1)};
  return [=](vec p) {
    vec d = sub(p, c);
    float a = std::atan2(d.y, d.x);
    while (a < a0) a += 2 * pi;
    // The angle was only ever raised to reach a0, so from_deg should not be below -180. For 350 to
    // 370 degrees, a point at 5 becomes 365 and is inside.
    if (a <= a1) return std::fabs(length(d) - r) - w;
    // Beyond the span the nearer end point counts, which gives round caps.
    return std::min(length(sub(p, e0)), length(sub(p, e1))) - w;
  };
}

sdf unite(std::vector<sdf> parts) {
  return [parts](vec p) {
    // An empty union stays this far away and paints nothing.
    float d = 1e9f;
    for (auto& s : parts) d = std::min(d, s(p));
    return d;
  };
}

sdf subtract(sdf from, sdf cut) {
  return [from, cut](vec p) { return std::max(from(p), -cut(p)); };
}

sdf grow(sdf shape, float amount) {
  // A negative amount shrinks the shape.
  return [shape, amount](vec p) { return shape(p) - amount; };
}

raster::raster(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width * height), {0, 0, 0, 0}) {}

void raster::fill(const sdf& shape, rgba colour) {
  const float units_per_pixel = 2.0f / static_cast<float>(m_width);
  for (int y = 0; y < m_height; ++y) {
    for (int x = 0; x < m_width; ++x) {
      // Samples pixel centres. Row 0 is the top, so y is flipped: in a 256 by 128 image it lies at
      // about 0.496.
      vec p{(static_cast<float>(x) + 0.5f) * units_per_pixel - 1.0f,
            (static_cast<float>(m_height - y) - 0.5f) * units_per_pixel -
                static_cast<float>(m_height) / static_cast<float>(m_width)};
      float d = shape(p) / units_per_pixel;
      // Distance in pixels becomes coverage: 1 from half a pixel inside, 0.5 on the edge, 0 from
      // half a pixel outside.
      float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
      if (cover <= 0.0f) continue;
      float a = colour.a * cover;
      auto& px = m_pixels[static_cast<std::size_t>(y * m_width + x)];
      px[0] = colour.r * a + px[0] * (1 - a);
      px[1] = colour.g * a + px[1] * (1 - a);
      px[2] = colour.b * a + px[2] * (1 - a);
      px[3] = a + px[3] * (1 - a);
    }
  }
}

void raster::fill_outlined(const sdf& shape, rgba colour, rgba outline, float outline_width) {
  // The grown shape goes first, so only its margin stays visible.
  fill(grow(shape, outline_width), outline);
  fill(shape, colour);
}

// Undoes the premultiplication, as PNG stores straight alpha; empty pixels return early to avoid
// dividing by zero. x and y must be inside the image.
rgba raster::pixel(int x, int y) const {
  auto& px = m_pixels[static_cast<std::size_t>(y * m_width + x)];
  if (px[3] <= 0.0f) return {0, 0, 0, 0};
  return {px[0] / px[3], px[1] / px[3], px[2] / px[3], px[3]};
}

bool raster::save_png(const std::string& path) const {
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(m_width * m_height * 4));
  for (int y = 0; y < m_height; ++y)
    for (int x = 0; x < m_width; ++x) {
      rgba c = pixel(x, y);
      auto* out = &bytes[static_cast<std::size_t>((y * m_width + x) * 4)];
      out[0] = static_cast<std::uint8_t>(std::lround(std::clamp(c.r, 0.0f, 1.0f) * 255));
      out[1] = static_cast<std::uint8_t>(std::lround(std::clamp(c.g, 0.0f, 1.0f) * 255));
      out[2] = static_cast<std::uint8_t>(std::lround(std::clamp(c.b, 0.0f, 1.0f) * 255));
      out[3] = static_cast<std::uint8_t>(std::lround(std::clamp(c.a, 0.0f, 1.0f) * 255));
    }
  return stbi_write_png(path.c_str(), m_width, m_height, 4, bytes.data(), m_width * 4) != 0;
}

}  // namespace ui_sprites
