// The path curve the tube mesh and the levels share: it passes through its control points,
// measures by arc length, clamps at the ends and keeps straight pieces straight.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/core/path_curve.hpp"

namespace {

using engine::path_curve;
using engine::vec3;

TEST(path_curve, passes_through_its_points_and_measures_by_arc_length) {
  const std::vector<vec3> pts = {{0, 0, 0}, {0, 0, 10}, {10, 0, 10}};
  const path_curve smooth(pts);
  EXPECT_NEAR(glm::length(smooth.point_at(0.0f) - pts[0]), 0.0f, 1e-5f);
  EXPECT_NEAR(glm::length(smooth.point_at(smooth.length()) - pts[2]), 0.0f, 1e-5f);
  // It passes through the middle point too, and is longer than the chord.
  float nearest = 1e9f;
  for (int i = 0; i <= 2000; ++i)
    nearest = std::min(nearest, glm::length(smooth.point_at(smooth.length() * static_cast<float>(i) / 2000.0f) - pts[1]));
  EXPECT_LT(nearest, 0.02f);
  EXPECT_GT(smooth.length(), glm::length(pts[2] - pts[0]));
  // Clamped to the ends.
  EXPECT_EQ(smooth.point_at(-5.0f), smooth.point_at(0.0f));
  EXPECT_EQ(smooth.point_at(1e6f), smooth.point_at(smooth.length()));

  const path_curve straight(pts, false);
  EXPECT_FLOAT_EQ(straight.length(), 20.0f);
  EXPECT_NEAR(glm::length(straight.point_at(15.0f) - vec3(5, 0, 10)), 0.0f, 1e-4f);
  EXPECT_NEAR(glm::length(straight.tangent_at(5.0f) - vec3(0, 0, 1)), 0.0f, 1e-4f);
}

TEST(path_curve, two_points_are_a_straight_piece_and_a_folded_path_has_no_tangent) {
  const path_curve two({{0, 0, 0}, {0, 4, 0}});
  EXPECT_FLOAT_EQ(two.length(), 4.0f);
  EXPECT_NEAR(glm::length(two.tangent_at(2.0f) - vec3(0, 1, 0)), 0.0f, 1e-4f);
  // Out and straight back: at the turn the central difference cancels.
  const path_curve folded({{0, 0, 0}, {0, 0, 1}, {0, 0, 0}}, false);
  EXPECT_EQ(folded.tangent_at(1.0f), vec3(0.0f));
}

}  // namespace
