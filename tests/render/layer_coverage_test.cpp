// The coarse map of where a picture holds anything: what it marks, and what it never misses.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/render/layer_coverage.hpp"

namespace {

using engine::layer_coverage;

// Walks the whole grid instead of relying on any() or full(), so a stray cell marked anywhere
// changes the result.
int count(const layer_coverage& c) {
  int n = 0;
  for (int r = 0; r < layer_coverage::c_rows; ++r)
    for (int col = 0; col < layer_coverage::c_columns; ++col) n += c.covered(col, r);
  return n;
}

TEST(layer_coverage, marks_the_cells_under_a_rectangle_and_its_margin) {
  // 640 x 360: cells of 10 x 10 pixels.
  layer_coverage c;
  EXPECT_FALSE(c.any());
  c.cover(100, 50, 119, 59, 640, 360);
  // x 97..122 -> cells 9..12, y 47..62 -> cells 4..6.
  EXPECT_EQ(count(c), 4 * 3);
  // Two opposite corners of the marked block, then its neighbours: column 8 ends before x = 90,
  // column 13 starts at 130 and row 7 starts at 70, all beyond the three-pixel margin.
  EXPECT_TRUE(c.covered(9, 4));
  EXPECT_TRUE(c.covered(12, 6));
  EXPECT_FALSE(c.covered(8, 5));
  EXPECT_FALSE(c.covered(13, 5));
  EXPECT_FALSE(c.covered(10, 7));
}

TEST(layer_coverage, edges_empty_and_broken_rectangles) {
  struct row {
    const char* what;
    float x0, y0, x1, y1;
    int cells;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  // The margin is added before clipping to the picture. A rectangle starting at x = 641 reaches
  // back to 638, in column 63, and its y range of 7 to 23 touches rows 0 to 2, giving 3 cells; one
  // starting at 700 reaches only 697 and marks none.
  const row rows[] = {
      {"the whole picture", 0, 0, 640, 360, 64 * 36},
      {"larger than the picture", -1e6f, -1e6f, 1e6f, 1e6f, 64 * 36},
      {"infinite", -inf, -inf, inf, inf, 64 * 36},
      {"the last corner pixel", 639, 359, 640, 360, 1},
      {"the first corner pixel", 0, 0, 1, 1, 1},
      {"wholly outside", 700, 10, 800, 20, 0},
      {"just outside, within the margin", 641, 10, 650, 20, 3},
      {"inside out", 50, 50, 10, 10, 0},
      {"not a number", nan, 0, 10, 10, 0},
  };
  for (const row& r : rows) {
    // A new map for each row keeps one case's cells out of the next count.
    layer_coverage c;
    c.cover(r.x0, r.y0, r.x1, r.y1, 640, 360);
    EXPECT_EQ(count(c), r.cells) << r.what;
  }
  layer_coverage none;
  none.cover(0, 0, 10, 10, 0, 360);
  EXPECT_FALSE(none.any()) << "a picture of no size";
}

TEST(layer_coverage, union_full_and_clear) {
  layer_coverage a, b;
  a.cover(0, 0, 5, 5, 640, 360);
  b.cover(600, 300, 639, 359, 640, 360);
  // The two rectangles lie in opposite corners, so finding both cells afterwards shows that the
  // union keeps a's own and adds b's, while the middle stays unmarked.
  a |= b;
  EXPECT_TRUE(a.covered(0, 0));
  EXPECT_TRUE(a.covered(63, 35));
  EXPECT_FALSE(a.full());
  a.fill();
  EXPECT_TRUE(a.full());
  EXPECT_EQ(count(a), 64 * 36);
  a.clear();
  EXPECT_FALSE(a.any());
}

}  // namespace
