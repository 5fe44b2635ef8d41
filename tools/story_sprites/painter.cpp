/*
 * Paints layers into a premultiplied float picture and writes it out as a PNG with straight
 * colours. A fill asks the distance function at each pixel's centre, takes further samples only
 * near the edge, and hands the shade's colour and the coverage to over(). The functions at the end
 * build those distance functions, either from plain numbers or by wrapping others. Layers are
 * composited at once, so a later fill lies on top of an earlier one.
 */
#include "painter.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace story_sprites {
namespace {

void over(std::array<float, 4>& dst, colour c, float coverage) {
  // Coverage scales the colour's own alpha, so an edge pixel half covered by a colour of alpha 0.5
  // is painted at 0.25. The weight left to the old content is 1 - a, in the alpha channel as well.
  const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
  dst[0] = c.r * a + dst[0] * (1 - a);
  dst[1] = c.g * a + dst[1] * (1 - a);
  dst[2] = c.b * a + dst[2] * (1 - a);
  dst[3] = a + dst[3] * (1 - a);
}

}  // namespace

painter::painter(int width, int height)
    : m_width(width), m_height(height), m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
  for (auto& p : m_pixels) p = {0, 0, 0, 0};
}

void painter::fill(const distance_fn& shape, const shade_fn& shade) {
  constexpr int ss = 4;
  for (int y = 0; y < m_height; ++y)
    for (int x = 0; x < m_width; ++x) {
      const float cx = static_cast<float>(x) + 0.5f, cy = static_cast<float>(y) + 0.5f;
      const float d = shape(cx, cy);
      float coverage;
      // Samples lie at most 0.53 pixels from the centre, so at this distance none can be inside,
      // provided the function does not overstate. One that does would lose or harden its edges
      // here.
      if (d > 1.5f) continue;
      if (d < -1.5f) {
        coverage = 1.0f;
      } else {
        int inside = 0;
        for (int sy = 0; sy < ss; ++sy)
          for (int sx = 0; sx < ss; ++sx)
            if (shape(static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / ss,
                      static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / ss) <= 0.0f)
              ++inside;
        // Leaving early spares the shade call when the edge passes near the pixel but covers none
        // of its samples.
        if (inside == 0) continue;
        coverage = static_cast<float>(inside) / (ss * ss);
      }
      // The shade is taken once, at the centre, even for edge pixels; only the shape is
      // supersampled.
      over(m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)],
           shade(cx, cy), coverage);
    }
}

void painter::fill(const distance_fn& shape, colour c) {
  fill(shape, [c](float, float) { return c; });
}

float painter::alpha_at(int x, int y) const {
  // Alpha is stored as it is, since premultiplying changes only the three colour channels. The
  // caller keeps x and y within the picture.
  return m_pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)][3];
}

bool painter::save_png(const std::string& path) const {
  std::vector<std::uint8_t> out(m_pixels.size() * 4);
  for (std::size_t i = 0; i < m_pixels.size(); ++i) {
    const auto& p = m_pixels[i];
    const float a = p[3];
    for (std::size_t c = 0; c < 3; ++c) {
      // Dividing by alpha undoes the premultiplying: a stored red of 0.3 at alpha 0.5 is written
      // as 0.6. Pixels never painted have alpha 0 and become transparent black.
      const float straight = a > 0 ? p[c] / a : 0.0f;
      out[i * 4 + c] = static_cast<std::uint8_t>(std::lround(std::clamp(straight, 0.0f, 1.0f) * 255));
    }
    out[i * 4 + 3] = static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255));
  }
  // Rows are packed without padding, so the stride is four bytes times the width. The writer
  // returns 0 on failure, which becomes false.
  return stbi_write_png(path.c_str(), m_width, m_height, 4, out.data(), m_width * 4) != 0;
}

distance_fn circle(float cx, float cy, float r) {
  return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

distance_fn ring(float cx, float cy, float r, float half_width) {
  // The distance to the circle line is folded by fabs, so the band reaches half_width both inwards
  // and outwards: r = 62 with half_width 17 runs from 45 to 79.
  return [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - half_width; };
}

distance_fn segment(float ax, float ay, float bx, float by, float half_width) {
  return [=](float x, float y) {
    const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    // The projection onto the line is held to 0..1, so points beyond an end measure to that end
    // and the stroke gets round caps.
    const float t = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(px - dx * t, py - dy * t) - half_width;
  };
}

distance_fn arc(float cx, float cy, float r, float from, float to, float half_width) {
  const float ax = cx + r * std::cos(from), ay = cy + r * std::sin(from);
  const float bx = cx + r * std::cos(to), by = cy + r * std::sin(to);
  return [=](float x, float y) {
    float a = std::atan2(y - cy, x - cx);
    // Bring the angle into [from, from + 2 pi).
    constexpr float two_pi = 6.28318530718f;
    while (a < from) a += two_pi;
    while (a >= from + two_pi) a -= two_pi;
    // Within the span the arc is just a ring; elsewhere the nearer end point decides, a disc of
    // radius half_width at each end.
    if (a <= to) return std::fabs(std::hypot(x - cx, y - cy) - r) - half_width;
    return std::min(std::hypot(x - ax, y - ay), std::hypot(x - bx, y - by)) - half_width;
  };
}

distance_fn unite(std::vector<distance_fn> parts) {
  return [parts](float x, float y) {
    // Starting far outside means that an empty list paints nothing.
    float d = 1e9f;
    for (auto& p : parts) d = std::min(d, p(x, y));
    return d;
  };
}

distance_fn inflate(distance_fn d, float amount) {
  // Lowering every distance moves the zero line outwards: a point 3 outside, inflated by 5, is at
  // -2 and so inside.
  return [d, amount](float x, float y) { return d(x, y) - amount; };
}

distance_fn subtract(distance_fn from, distance_fn hole) {
  // A point stays only if it is inside `from` and outside `hole`, since the larger value must not
  // be above zero.
  return [from, hole](float x, float y) { return std::max(from(x, y), -hole(x, y)); };
}

}  // namespace story_sprites
