/*
 * Paints flat-coloured shapes in units of the picture's height, so one drawing fits pictures of
 * different sizes. The shape functions return closures giving signed distances, negative inside,
 * and canvas::fill() turns pixel positions into those units before asking them. The resulting
 * coverage composites the colour into premultiplied pixels, and save_png() divides alpha out again
 * before writing bytes. Fills take effect in the order they are called.
 */
#include "canvas.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace tutorial_sprites {

namespace {
float seg_dist(float px, float py, float ax, float ay, float bx, float by) {
  const float dx = bx - ax, dy = by - ay;
  const float len2 = dx * dx + dy * dy;
  // The projection gives the nearest point's place along the segment, 0 at a and 1 at b. When both
  // ends coincide t is 0 and the distance is to that one point.
  float t = len2 > 0 ? ((px - ax) * dx + (py - ay) * dy) / len2 : 0.0f;
  t = std::clamp(t, 0.0f, 1.0f);
  const float ex = px - (ax + t * dx), ey = py - (ay + t * dy);
  return std::sqrt(ex * ex + ey * ey);
}
// The sign tells on which side of the vector a the vector b lies; triangle() uses it to test a
// point against each edge.
float cross(float ax, float ay, float bx, float by) { return ax * by - ay * bx; }
}  // namespace

shape circle(float cx, float cy, float r) {
  return [=](float x, float y) { return std::hypot(x - cx, y - cy) - r; };
}

shape ring(float cx, float cy, float r, float width) {
  // The width here is the full width of the band, hence the halving, while segment() and
  // polyline() take half widths.
  return [=](float x, float y) { return std::fabs(std::hypot(x - cx, y - cy) - r) - width * 0.5f; };
}

shape rounded_box(float x0, float y0, float x1, float y1, float radius) {
  const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
  // These are the half sizes of the box left after taking the radius off every side; the corners
  // are rounded round its corners.
  const float hx = (x1 - x0) * 0.5f - radius, hy = (y1 - y0) * 0.5f - radius;
  return [=](float x, float y) {
    const float qx = std::fabs(x - cx) - hx, qy = std::fabs(y - cy) - hy;
    const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    // Outside the inner box the hypot term counts, inside it the negative one. In a box from 0 to
    // 1 with radius 0.2, the centre gives 0 - 0.3 - 0.2 = -0.5, the true depth.
    return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0f) - radius;
  };
}

shape segment(float ax, float ay, float bx, float by, float half_width) {
  return [=](float x, float y) { return seg_dist(x, y, ax, ay, bx, by) - half_width; };
}

shape polyline(const std::vector<std::array<float, 2>>& points, float half_width) {
  return [=](float x, float y) {
    float d = 1e9f;
    // Writing i + 1 < size() rather than subtracting keeps an empty list from wrapping round; a
    // list of one point also draws nothing.
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
      d = std::min(d, seg_dist(x, y, points[i][0], points[i][1], points[i + 1][0], points[i + 1][1]));
    return d - half_width;
  };
}

shape triangle(float ax, float ay, float bx, float by, float cx, float cy) {
  return [=](float x, float y) {
    // The three edges give only an unsigned distance; the side is settled separately below.
    const float d = std::min({seg_dist(x, y, ax, ay, bx, by), seg_dist(x, y, bx, by, cx, cy), seg_dist(x, y, cx, cy, ax, ay)});
    const float c1 = cross(bx - ax, by - ay, x - ax, y - ay);
    const float c2 = cross(cx - bx, cy - by, x - bx, y - by);
    const float c3 = cross(ax - cx, ay - cy, x - cx, y - cy);
    // Inside, the point is on the same side of all three edges. Both signs are accepted, so the
    // corners may be given either way round, which arrow() relies on as it does not sort them.
    const bool inside = (c1 >= 0 && c2 >= 0 && c3 >= 0) || (c1 <= 0 && c2 <= 0 && c3 <= 0);
    return inside ? -d : d;
  };
}

shape unite(std::vector<shape> parts) {
  return [parts = std::move(parts)](float x, float y) {
    float d = 1e9f;
    for (auto& p : parts) d = std::min(d, p(x, y));
    return d;
  };
}

shape subtract(shape a, shape b) {
  // The part of `a` inside `b` gets a positive distance and drops out: depths of 0.3 in `a` and
  // 0.1 in `b` give max(-0.3, 0.1) = 0.1.
  return [=](float x, float y) { return std::max(a(x, y), -b(x, y)); };
}

shape inflate(shape s, float by) {
  return [=](float x, float y) { return s(x, y) - by; };
}

shape arrow(float tx, float ty, float hx, float hy, float half_width, float head) {
  const float dx = hx - tx, dy = hy - ty;
  const float len = std::hypot(dx, dy);
  // The unit vector points from tail to head, so the two must be different points.
  const float ux = dx / len, uy = dy / len;
  const float bx = hx - ux * head, by = hy - uy * head;  // base of the tip
  // This is the direction turned by a quarter and scaled, giving the tip's two back corners: a
  // head of 0.08 puts each 0.06 from the shaft's middle.
  const float px = -uy * head * 0.75f, py = ux * head * 0.75f;
  return unite({segment(tx, ty, bx, by, half_width), triangle(hx, hy, bx + px, by + py, bx - px, by - py)});
}

canvas::canvas(int width, int height) : m_width(width), m_height(height), m_px(static_cast<std::size_t>(width * height)) {
  for (auto& p : m_px) p = {0, 0, 0, 0};
}

void canvas::fill(const shape& s, colour c) {
  constexpr int ss = 4;
  // Both axes are divided by the height, so units stay square: a 400 x 200 picture runs from 0 to
  // 2 across and from 0 to 1 down.
  const float h = static_cast<float>(m_height);
  for (int y = 0; y < m_height; ++y)
    for (int x = 0; x < m_width; ++x) {
      // Whole pixels far from the edge need one sample.
      const float cx = (static_cast<float>(x) + 0.5f) / h, cy = (static_cast<float>(y) + 0.5f) / h;
      const float dc = s(cx, cy);
      float coverage;
      // The limit is 1.5 pixels expressed in height units, 0.005 for a height of 300. It exceeds
      // the 0.53 pixels between a pixel's centre and its farthest sample, so skipping the samples
      // loses no edge as long as distances do not overstate.
      if (dc > 1.5f / h) {
        continue;
      } else if (dc < -1.5f / h) {
        coverage = 1.0f;
      } else {
        int inside = 0;
        for (int sy = 0; sy < ss; ++sy)
          for (int sx = 0; sx < ss; ++sx) {
            // Sample positions are worked out in pixels first and then divided by h, like the
            // centre, so that both ask the shape in the same units.
            const float u = (static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / ss) / h;
            const float v = (static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / ss) / h;
            if (s(u, v) <= 0.0f) ++inside;
          }
        if (inside == 0) continue;
        // Sixteen samples give the coverage: 12 inside make 0.75.
        coverage = static_cast<float>(inside) / (ss * ss);
      }
      auto& d = m_px[static_cast<std::size_t>(y * m_width + x)];
      // Coverage and the colour's own alpha share one weight, so a translucent colour fades at its
      // edges in proportion.
      const float a = std::clamp(c.a * coverage, 0.0f, 1.0f);
      d[0] = c.r * a + d[0] * (1 - a);
      d[1] = c.g * a + d[1] * (1 - a);
      d[2] = c.b * a + d[2] * (1 - a);
      d[3] = a + d[3] * (1 - a);
    }
}

bool canvas::save_png(const std::string& path) const {
  std::vector<std::uint8_t> out(m_px.size() * 4);
  for (std::size_t i = 0; i < m_px.size(); ++i) {
    const float a = m_px[i][3];
    for (int k = 0; k < 3; ++k) {
      // PNG keeps straight colour, so alpha is divided out; a pixel with alpha 0 would divide by
      // zero and is written as black instead.
      const float straight = a > 0 ? m_px[i][k] / a : 0.0f;
      out[i * 4 + k] = static_cast<std::uint8_t>(std::lround(std::clamp(straight, 0.0f, 1.0f) * 255.0f));
    }
    out[i * 4 + 3] = static_cast<std::uint8_t>(std::lround(std::clamp(a, 0.0f, 1.0f) * 255.0f));
  }
  // The last argument is the length of a row in bytes, with four per pixel and no padding. A
  // result of 0 means that the file could not be written.
  return stbi_write_png(path.c_str(), m_width, m_height, 4, out.data(), m_width * 4) != 0;
}

}  // namespace tutorial_sprites
