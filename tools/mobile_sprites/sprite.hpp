#pragma once
// An RGBA sprite painted from shapes given as signed distances in pixels (negative inside),
// each sampled 4 x 4 times per pixel and composited over what is there.
#include <functional>
#include <string>
#include <vector>

namespace mobile_sprites {

struct rgba {
  float r = 0, g = 0, b = 0, a = 1;
};

using shape = std::function<float(float x, float y)>;  // pixels, y down
using shader = std::function<rgba(float x, float y)>;

class sprite {
 public:
  sprite(int width, int height);
  int width() const { return m_width; }
  int height() const { return m_height; }
  void fill(const shape& s, const shader& colour);
  void fill(const shape& s, rgba colour);
  bool save_png(const std::string& path) const;

 private:
  int m_width, m_height;
  std::vector<rgba> m_pixels;  // premultiplied
};

shape circle(float cx, float cy, float r);
shape ellipse(float cx, float cy, float rx, float ry);
shape rounded_box(float x0, float y0, float x1, float y1, float radius);
shape segment(float ax, float ay, float bx, float by, float half_width);
shape polygon(std::vector<std::pair<float, float>> convex_points);
shape unite(std::vector<shape> parts);
shape intersect(shape a, shape b);
shape subtract(shape a, shape b);
shape grow(shape s, float by);

rgba mix(rgba a, rgba b, float t);
// A vertical gradient from `top` at y0 to `bottom` at y1.
shader vertical(rgba top, rgba bottom, float y0, float y1);

}  // namespace mobile_sprites
