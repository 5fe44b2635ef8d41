#pragma once
// An RGBA picture painted from shapes in pixels, y down: each fill composites the shape's inside,
// in one colour or a shade, over what is there. Pixels near the shape's edge take 4 x 4 samples
// of it; pixels clear of the edge take one.
#include <array>
#include <string>
#include <vector>

#include "sprite_paint/colour.hpp"
#include "sprite_paint/shapes.hpp"

namespace sprite_paint {

class canvas {
 public:
  canvas(int width, int height);
  int width() const { return m_width; }
  int height() const { return m_height; }

  void fill(const shape& s, colour c);
  // The shade is asked at pixel centres.
  void fill(const shape& s, const shade& sh);
  // The shape over a rim `outline_width` wide round it.
  void fill_outlined(const shape& s, colour inside, colour outline, float outline_width);
  // Every pixel takes the shade over what is there.
  void wash(const shade& sh);

  // The straight colour of a pixel; transparent black where nothing was painted.
  colour pixel(int x, int y) const;
  bool save_png(const std::string& path) const;

 private:
  float coverage(const shape& s, int x, int y) const;
  void blend(int x, int y, colour c, float coverage);

  int m_width, m_height;
  std::vector<std::array<float, 4>> m_pixels;  // premultiplied, top row first
};

}  // namespace sprite_paint
