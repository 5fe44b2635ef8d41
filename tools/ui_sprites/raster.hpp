#pragma once
// A small RGBA canvas that fills shapes given as signed distance functions, with anti-aliased
// edges, so every sprite is drawn from a few circles, capsules and polygons.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace ui_sprites {

struct vec {
  float x = 0, y = 0;
};
struct rgba {
  float r = 1, g = 1, b = 1, a = 1;
};

// Signed distance in shape units (negative inside).
using sdf = std::function<float(vec)>;

sdf circle(vec centre, float radius);
sdf ring(vec centre, float radius, float half_width);
sdf capsule(vec a, vec b, float radius);
sdf rounded_box(vec centre, vec half_size, float corner);
// Any simple polygon, convex or not, points in order.
sdf polygon(std::vector<vec> points);
// Part of a ring between two angles in degrees, counter-clockwise from +x.
sdf arc(vec centre, float radius, float half_width, float from_deg, float to_deg);
sdf unite(std::vector<sdf> parts);
sdf subtract(sdf from, sdf cut);
sdf grow(sdf shape, float amount);

class raster {
 public:
  // Shape units span -1..1 across the image's width; y points up.
  raster(int width, int height);
  int width() const { return m_width; }
  int height() const { return m_height; }
  // Composites the shape over what is there (source-over), edges a pixel wide.
  void fill(const sdf& shape, rgba colour);
  // The shape with a dark rim of the given width (shape units) below it.
  void fill_outlined(const sdf& shape, rgba colour, rgba outline, float outline_width);
  bool save_png(const std::string& path) const;
  rgba pixel(int x, int y) const;

 private:
  int m_width, m_height;
  std::vector<std::array<float, 4>> m_pixels;  // premultiplied, top row first
};

}  // namespace ui_sprites
