#pragma once
// An RGBA picture painted from signed-distance shapes: each layer gives, for a point in pixel
// coordinates (y down), the distance to the shape's edge (negative inside) and a colour there.
// Edges are antialiased by 4x4 supersampling; pixels far from any edge take one sample.
#include <array>
#include <functional>
#include <string>
#include <vector>

namespace story_sprites {

struct colour {
  float r = 0, g = 0, b = 0, a = 1;
};

using distance_fn = std::function<float(float x, float y)>;
using shade_fn = std::function<colour(float x, float y)>;

class painter {
 public:
  painter(int width, int height);
  int width() const { return m_width; }
  int height() const { return m_height; }

  // Composites the shape's inside, shaded, over the picture.
  void fill(const distance_fn& shape, const shade_fn& shade);
  void fill(const distance_fn& shape, colour c);
  bool save_png(const std::string& path) const;
  // Straight (not premultiplied) alpha of a pixel, for checks.
  float alpha_at(int x, int y) const;

 private:
  int m_width, m_height;
  std::vector<std::array<float, 4>> m_pixels;  // premultiplied, top row first
};

// Shapes in pixel coordinates.
distance_fn circle(float cx, float cy, float r);
distance_fn ring(float cx, float cy, float r, float half_width);
distance_fn segment(float ax, float ay, float bx, float by, float half_width);
// The part of a ring of radius r between two angles (radians, measured from +x towards +y,
// that is clockwise on the picture), with round ends.
distance_fn arc(float cx, float cy, float r, float from, float to, float half_width);
distance_fn unite(std::vector<distance_fn> parts);
distance_fn inflate(distance_fn d, float amount);
distance_fn subtract(distance_fn from, distance_fn hole);

}  // namespace story_sprites
