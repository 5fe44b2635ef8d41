#pragma once
// A small RGBA picture painted pixel by pixel from coverage functions: each layer says, for a
// point in unit coordinates (y 0..1 down the picture, x in the same units across, so 0..1 on a
// square picture and 0..width/height on a wide one), how much of it the shape covers and in
// which colour; layers are composited over each other with 4x4 supersampling.
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace menu_sprites {

struct colour {
  float r = 0, g = 0, b = 0, a = 1;
};

// Signed distance (negative inside) at a point in unit coordinates.
using distance_fn = std::function<float(float x, float y)>;
// A colour for a point; lets a layer shade itself (gradients, speckles).
using shade_fn = std::function<colour(float x, float y)>;

class painter {
 public:
  painter(int width, int height);
  int width() const { return m_width; }
  int height() const { return m_height; }

  // Composites the inside of the shape, shaded, over the picture.
  void fill(const distance_fn& shape, const shade_fn& shade);
  void fill(const distance_fn& shape, colour c);
  // Every pixel takes the shade's colour over what is there (no shape).
  void wash(const shade_fn& shade);
  bool save_png(const std::string& path) const;

 private:
  int m_width, m_height;
  std::vector<std::array<float, 4>> m_pixels;  // premultiplied, top row first
};

// Shapes, in unit coordinates.
distance_fn circle(float cx, float cy, float r);
distance_fn box(float cx, float cy, float hx, float hy, float corner);
distance_fn segment(float ax, float ay, float bx, float by, float half_width);
distance_fn triangle(float ax, float ay, float bx, float by, float cx, float cy);
distance_fn unite(std::vector<distance_fn> parts);
distance_fn inflate(distance_fn d, float amount);

}  // namespace menu_sprites
