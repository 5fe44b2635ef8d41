/*
 * Pins the wall's motion formulas to numbers: the three sine waves of the pulsation, the falloff
 * of a grab with distance, and the sum of both. The functions are called with plain arguments, so
 * no world or mesh is needed.
 */
#include "colon/colon_displacement.hpp"

#include <cmath>

#include <gtest/gtest.h>

namespace pellimor {
namespace {

using engine::vec3;

TEST(colon_displacement, each_axis_is_driven_by_its_own_coordinate) {
  const float t = 0.7f;
  // The waves run on time scaled by 1.25: 0.7 s becomes 0.875. For x that gives sin(1.5 * 0.875 +
  // 0.3) * 0.056, about 0.056.
  const float s = t * 1.25f;
  const vec3 p{0.3f, -1.1f, 2.4f};
  const vec3 d = colon_displacement::pulsation(p, t);
  EXPECT_NEAR(d.x, std::sin(1.5f * s + p.x) * 0.056f, 1e-6f);
  EXPECT_NEAR(d.y, std::sin(1.75f * s + p.z) * 0.04f, 1e-6f);
  EXPECT_NEAR(d.z, std::sin(1.25f * s + p.y) * 0.04f, 1e-6f);

  // Moving the point along y changes only the z wave, along z only the y wave.
  const vec3 dy = colon_displacement::pulsation(p + vec3(0, 1, 0), t);
  EXPECT_FLOAT_EQ(dy.x, d.x);
  EXPECT_FLOAT_EQ(dy.y, d.y);
  EXPECT_NE(dy.z, d.z);
  const vec3 dz = colon_displacement::pulsation(p + vec3(0, 0, 1), t);
  EXPECT_FLOAT_EQ(dz.x, d.x);
  EXPECT_NE(dz.y, d.y);
  EXPECT_FLOAT_EQ(dz.z, d.z);
}

TEST(colon_displacement, amplitudes_are_bounded_and_reached) {
  vec3 peak{0.0f};
  for (int i = 0; i < 4000; ++i) {
    const float t = i * 0.013f;
    const vec3 p{std::sin(i * 0.37f) * 5, std::cos(i * 0.11f) * 5, i * 0.05f};
    const vec3 d = colon_displacement::pulsation(p, t);
    // Keeps the largest size per axis over all samples, so the three peaks may come from different
    // points. The upper limits below show that no sample exceeds the amplitude, the lower ones
    // that it is really reached.
    peak = glm::max(peak, glm::abs(d));
  }
  EXPECT_LE(peak.x, 0.056f + 1e-6f);
  EXPECT_LE(peak.y, 0.04f + 1e-6f);
  EXPECT_LE(peak.z, 0.04f + 1e-6f);
  EXPECT_GT(peak.x, 0.0559f);
  EXPECT_GT(peak.y, 0.0399f);
  EXPECT_GT(peak.z, 0.0399f);
}

TEST(colon_displacement, grab_weight_falls_from_one_to_zero_at_three_units) {
  const vec3 g{1, 2, 3};
  struct row {
    float distance, weight;
  };
  // The weights follow 1 - (3x² - 2x³) with x = distance / 3. At 0.75, x is 0.25 and the weight 1
  // - (0.1875 - 0.03125) = 0.84375. At 2.999 it is already zero within the tolerance.
  for (const row r : {row{0.0f, 1.0f}, row{1.5f, 0.5f}, row{0.75f, 0.84375f}, row{2.999f, 0.0f},
                      row{3.0f, 0.0f}, row{7.0f, 0.0f}}) {
    const vec3 p = g + glm::normalize(vec3(1, -2, 0.5f)) * r.distance;
    EXPECT_NEAR(colon_displacement::grab_weight(p, g), r.weight, 1e-5f) << "distance " << r.distance;
  }
}

TEST(colon_displacement, a_zero_grab_vector_only_pulsates) {
  const vec3 p{0.5f, 0.5f, 9};
  const vec3 expected = p + colon_displacement::pulsation(p, 3.0f);
  const vec3 got = colon_displacement::displaced(p, 3.0f, vec3(0), 1.0f, 1.0f);
  EXPECT_EQ(got, expected);
  const vec3 pulled = colon_displacement::displaced(p, 3.0f, vec3(0, 1, 0), 0.5f, 0.8f);
  // Weight and elastic factor multiply the pull: 1 * 0.5 * 0.8 = 0.4 on top of the pulsation.
  EXPECT_NEAR(pulled.y - expected.y, 0.4f, 1e-6f);
}

}  // namespace
}  // namespace pellimor
