#pragma once
// Where a picture holds anything but transparent pixels, on a coarse grid over the picture.
// The composition reads a layer only in the cells it covers: elsewhere the window shows the
// layer below untouched, and a software rasteriser does not pay for the texture reads.
#include <array>
#include <cstdint>

namespace engine {

// A rectangle of a picture's pixels: x0 and y0 inside, x1 and y1 just past it (rows from the
// bottom, as GL counts them).
struct pixel_rect {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  // The smallest rectangle holding both (an empty one adds nothing).
  pixel_rect united(const pixel_rect& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {x0 < o.x0 ? x0 : o.x0, y0 < o.y0 ? y0 : o.y0, x1 > o.x1 ? x1 : o.x1, y1 > o.y1 ? y1 : o.y1};
  }
  bool operator==(const pixel_rect&) const = default;
};

class layer_coverage {
 public:
  static constexpr int c_columns = 64, c_rows = 36;  // a row is one 64-bit word
  // How far beyond a drawn rectangle cells count as covered, in picture pixels: the window
  // stretches the picture and takes the nearest texel, so a cell's window pixels can read a
  // texel or so outside it.
  static constexpr float c_margin = 3.0f;

  void clear() { m_rows.fill(0); }
  void fill() { m_rows.fill(~std::uint64_t{0}); }
  // A rectangle in the pixels of a picture of the given size (y from either edge alike).
  void cover(float x0, float y0, float x1, float y1, int width, int height);

  bool covered(int column, int row) const { return (m_rows[static_cast<std::size_t>(row)] >> column) & 1u; }
  bool any() const;
  bool full() const;
  layer_coverage& operator|=(const layer_coverage& o);
  bool operator==(const layer_coverage&) const = default;

 private:
  std::array<std::uint64_t, c_rows> m_rows{};
};

}  // namespace engine
