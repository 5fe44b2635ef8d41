#pragma once
// A small anti-aliased rasteriser for flat icons: shapes are signed distance functions over
// the picture in units of its height (x right, y down, 0..1), filled with a colour and
// composited over what is there.
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace tutorial_sprites {

struct colour {
  float r, g, b, a;
};

// Negative inside, positive outside, in picture heights.
using shape = std::function<float(float x, float y)>;

shape circle(float cx, float cy, float r);
shape ring(float cx, float cy, float r, float width);
shape rounded_box(float x0, float y0, float x1, float y1, float radius);
shape segment(float ax, float ay, float bx, float by, float half_width);
shape polyline(const std::vector<std::array<float, 2>>& points, float half_width);
shape triangle(float ax, float ay, float bx, float by, float cx, float cy);
shape unite(std::vector<shape> parts);
shape subtract(shape a, shape b);
shape inflate(shape s, float by);
// An arrow from the tail to the head with a triangular tip.
shape arrow(float tx, float ty, float hx, float hy, float half_width, float head);

class canvas {
 public:
  canvas(int width, int height);
  void fill(const shape& s, colour c);
  bool save_png(const std::string& path) const;
  int width() const { return m_width; }
  int height() const { return m_height; }

 private:
  int m_width, m_height;
  std::vector<std::array<float, 4>> m_px;  // premultiplied
};

}  // namespace tutorial_sprites
