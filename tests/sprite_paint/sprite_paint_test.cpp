// The painter the sprite tools draw with: areas come out right, edges are anti-aliased,
// layers composite source-over, and no shape claims to be farther from a point than it is
// (the canvas skips the sampling wherever a distance says the edge is out of reach).
#include <cmath>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "sprite_paint/canvas.hpp"
#include "sprite_paint/view.hpp"

namespace {

using namespace sprite_paint;

float painted_area(const canvas& c) {
  float sum = 0;
  for (int y = 0; y < c.height(); ++y)
    for (int x = 0; x < c.width(); ++x) sum += c.pixel(x, y).a;
  return sum;
}

TEST(sprite_paint, fills_cover_the_area_of_the_shape_with_soft_edges) {
  constexpr float pi = 3.14159265f;
  const std::vector<std::pair<std::string, std::pair<shape, float>>> cases = {
      {"circle", {circle(32, 32, 20), pi * 400}},
      {"ring", {ring(32, 32, 20, 3), pi * (23 * 23 - 17 * 17)}},
      {"ellipse", {ellipse(32, 32, 25, 10), pi * 250}},
      // An L: a 40x40 square less its 20x20 top right quarter.
      {"concave polygon", {polygon({{10, 10}, {30, 10}, {30, 30}, {50, 30}, {50, 50}, {10, 50}}), 1200}},
      {"box less a hole", {subtract(rounded_box(10, 10, 50, 50, 0), circle(30, 30, 10)), 1600 - pi * 100}},
  };
  for (const auto& [name, c] : cases) {
    canvas pic(64, 64);
    pic.fill(c.first, colour{1, 1, 1, 1});
    EXPECT_NEAR(painted_area(pic), c.second, c.second * 0.01f) << name;
  }
  canvas pic(64, 64);
  pic.fill(circle(32, 32, 20.5f), colour{1, 0, 0, 1});
  EXPECT_FLOAT_EQ(pic.pixel(32, 32).a, 1.0f);
  EXPECT_FLOAT_EQ(pic.pixel(2, 2).a, 0.0f);
  // The edge runs through the middle of pixel 52.
  const float edge = pic.pixel(52, 32).a;
  EXPECT_GT(edge, 0.1f);
  EXPECT_LT(edge, 0.9f);
}

TEST(sprite_paint, layers_composite_source_over) {
  canvas pic(4, 4);
  const shape all = rounded_box(-1, -1, 5, 5, 0);
  pic.fill(all, colour{0, 0, 1, 1});
  pic.fill(all, colour{1, 0, 0, 0.5f});
  const colour p = pic.pixel(1, 1);
  EXPECT_NEAR(p.r, 0.5f, 1e-4f);
  EXPECT_NEAR(p.b, 0.5f, 1e-4f);
  EXPECT_NEAR(p.a, 1.0f, 1e-4f);
  // Half covered over nothing keeps its straight colour.
  canvas thin(4, 4);
  thin.fill(all, colour{0.2f, 0.6f, 0.4f, 0.5f});
  EXPECT_NEAR(thin.pixel(2, 2).g, 0.6f, 1e-3f);
  EXPECT_NEAR(thin.pixel(2, 2).a, 0.5f, 1e-4f);
}

TEST(sprite_paint, no_distance_overstates_the_true_one) {
  const std::vector<std::pair<std::string, shape>> shapes = {
      {"circle", circle(0, 0, 5)},
      {"ellipse", ellipse(0, 0, 8, 2)},
      {"arc", arc(0, 0, 6, 0.3f, 2.5f, 1)},
      {"rounded box", rounded_box(-4, -3, 5, 2, 1.5f)},
      {"polyline", polyline({{-5, -5}, {0, 3}, {5, -5}}, 0.8f)},
      {"triangle", triangle(-5, 4, 5, 4, 0, -6)},
      {"polygon", polygon({{-6, -6}, {6, -6}, {0, 0}, {6, 6}, {-6, 6}})},
      {"sharp polygon grown", grow(sharp_polygon({{-4, -4}, {4, -4}, {0, 5}}), 1.5f)},
      {"arrow", arrow(-6, 0, 6, 0, 1, 3)},
      {"subtract", subtract(circle(0, 0, 6), circle(2, 0, 3))},
      {"intersect", intersect(circle(-2, 0, 5), circle(2, 0, 5))},
  };
  std::mt19937 rng(5);
  std::uniform_real_distribution<float> u(-10.0f, 10.0f);
  for (const auto& [name, s] : shapes) {
    // A distance may fall short but never exceed: |d(p) - d(q)| can be at most |p - q|.
    int faults = 0;
    for (int i = 0; i < 4000; ++i) {
      const float px = u(rng), py = u(rng), qx = u(rng), qy = u(rng);
      if (std::fabs(s(px, py) - s(qx, qy)) > std::hypot(px - qx, py - qy) + 1e-3f) ++faults;
    }
    EXPECT_EQ(faults, 0) << name;
  }
}

TEST(sprite_paint, grown_sharp_polygons_keep_their_corners) {
  const std::vector<point> square = {{10, 10}, {30, 10}, {30, 30}, {10, 30}};
  // Just inside the grown square's corner: sharp keeps it, the exact distance rounds it off.
  EXPECT_LT(grow(sharp_polygon(square), 4)(33.5f, 33.5f), 0.0f);
  EXPECT_GT(grow(polygon(square), 4)(33.5f, 33.5f), 0.0f);
}

TEST(sprite_paint, a_centred_view_puts_plus_y_at_the_top) {
  canvas pic(64, 32);
  view v = view::centred(pic);
  v.fill(circle(0.0f, 0.25f, 0.1f), colour{1, 1, 1, 1});
  // -1..1 across 64 pixels: a unit is 32 pixels, the centre is (32, 16), y up.
  EXPECT_FLOAT_EQ(pic.pixel(32, 8).a, 1.0f);
  EXPECT_FLOAT_EQ(pic.pixel(32, 24).a, 0.0f);
  canvas tall(20, 40);
  view::picture_heights(tall).fill(circle(0.25f, 0.75f, 0.1f), colour{1, 1, 1, 1});
  EXPECT_FLOAT_EQ(tall.pixel(10, 30).a, 1.0f);
}

}  // namespace
