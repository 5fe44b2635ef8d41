/*
 * Checks the math helpers and the random generator against values that can be worked out by hand.
 * Angles are in degrees. Rotations are mostly compared by the vectors they turn or by the angle
 * between them, since q and -q, or two different Euler triples, can describe the same rotation.
 * Smoothing is run over many small steps, and the random generator is seeded first so that every
 * run sees the same sequence.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/math.hpp"
#include "platform/core/random.hpp"

namespace {
namespace m = engine::math;
using engine::quat;
using engine::vec3;

void expect_near(const vec3& a, const vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(math, left_handed_rotations) {
  // Turning 90 degrees about y takes forward (z) to right (x); about x takes forward to down.
  expect_near(m::angle_axis(90, m::up) * m::forward, m::right);
  expect_near(m::angle_axis(90, m::right) * m::forward, vec3(0, -1, 0));
  expect_near(m::euler(0, 90, 0) * m::forward, m::right);
  expect_near(m::look_rotation(vec3(1, 0, 0)) * m::forward, vec3(1, 0, 0));
  expect_near(m::look_rotation(vec3(0, 0, 1), vec3(0, 1, 0)) * m::up, m::up);
  expect_near(m::look_rotation(vec3(0, 1, 0)) * m::forward, vec3(0, 1, 0));  // up parallel to forward
  // A zero vector has no direction to look in; the result is exactly the identity.
  EXPECT_EQ(m::look_rotation(vec3(0)), m::identity);
}

TEST(math, euler_round_trips_in_scene_order) {
  for (vec3 e : {vec3(10, 20, 30), vec3(350, 45, 5), vec3(80, 270, 180 - 1)}) {
    vec3 back = m::euler_angles(m::euler(e));
    quat a = m::euler(e), b = m::euler(back);
    EXPECT_LT(m::angle(a, b), 0.01f) << e.x << " " << e.y << " " << e.z;
  }
  // z is applied first, then x, then y.
  quat q = m::euler(90, 90, 0);
  expect_near(q * m::forward, m::angle_axis(90, m::up) * (m::angle_axis(90, m::right) * m::forward));
}

TEST(math, interpolation) {
  quat a = m::identity, b = m::angle_axis(90, m::up);
  EXPECT_NEAR(m::angle(m::slerp(a, b, 0.5f), m::angle_axis(45, m::up)), 0.0f, 0.05f);
  EXPECT_NEAR(m::angle(m::lerp(a, b, 2.0f), b), 0.0f, 0.05f);  // clamped
  EXPECT_NEAR(m::angle(m::lerp(a, -b, 1.0f), b), 0.0f, 0.05f);  // shorter arc
  EXPECT_NEAR(m::angle(m::rotate_towards(a, b, 30), a), 30.0f, 0.05f);
  EXPECT_NEAR(m::angle(m::rotate_towards(a, b, 120), b), 0.0f, 0.05f);
  EXPECT_FLOAT_EQ(m::move_towards(0.0f, 10.0f, 3.0f), 3.0f);
  EXPECT_FLOAT_EQ(m::move_towards(9.0f, 10.0f, 3.0f), 10.0f);
  expect_near(m::move_towards(vec3(0), vec3(0, 0, 10), 4), vec3(0, 0, 4));
  EXPECT_FLOAT_EQ(m::inverse_lerp(2, 4, 3), 0.5f);
  // An empty range gives 0 instead of a division by zero. In the next line (9 - 2) / 2 = 3.5 is
  // clamped to 1.
  EXPECT_FLOAT_EQ(m::inverse_lerp(2, 2, 3), 0.0f);
  EXPECT_FLOAT_EQ(m::inverse_lerp(2, 4, 9), 1.0f);
}

struct ping_case {
  float t, length, expected;
};
TEST(math, ping_pong_and_clamp) {
  // The wave repeats after twice the length, 4 here: 3 gives 4 - 3 = 1, 5 wraps to 1, and -1 wraps
  // to 3 and so gives 1 too.
  for (auto c : {ping_case{0, 2, 0}, ping_case{1.5f, 2, 1.5f}, ping_case{3, 2, 1}, ping_case{4, 2, 0},
                 ping_case{5, 2, 1}, ping_case{-1, 2, 1}}) {
    EXPECT_NEAR(m::ping_pong(c.t, c.length), c.expected, 1e-5f) << c.t;
  }
  EXPECT_FLOAT_EQ(m::clamp(5.0f, 0.0f, 1.0f), 1.0f);
  EXPECT_EQ(m::clamp(-3, 0, 4), 0);
}

TEST(math, approximately) {
  EXPECT_TRUE(m::approximately(1.0f, 1.0f + 5e-7f));
  EXPECT_FALSE(m::approximately(1.0f, 1.0f + 5e-6f));
  EXPECT_TRUE(m::approximately(1e6f, 1e6f + 0.5f));  // relative
  EXPECT_TRUE(m::approximately(0.0f, std::numeric_limits<float>::denorm_min() * 7));
  // Next to zero a relative tolerance shrinks to almost nothing, so only a few of the smallest
  // float steps still pass.
  EXPECT_FALSE(m::approximately(0.0f, 1e-30f));
}

TEST(math, smooth_damp_is_critically_damped) {
  // v carries the velocity from one call to the next, so it starts at 0 and each series below has
  // its own. 300 steps of 0.02 s make 6 s, or 20 smooth times.
  float v = 0, x = 0;
  float peak = 0;
  for (int i = 0; i < 300; ++i) {
    x = m::smooth_damp(x, 10.0f, v, 0.3f, m::infinity, 0.02f);
    peak = std::max(peak, x);
  }
  EXPECT_NEAR(x, 10.0f, 1e-3f);
  EXPECT_LE(peak, 10.0f);  // never overshoots
  // After one smooth time it has covered most of the way but not all.
  float v2 = 0, y = 0;
  // 15 * 0.02 s = 0.3 s, exactly one smooth time.
  for (int i = 0; i < 15; ++i) y = m::smooth_damp(y, 1.0f, v2, 0.3f, m::infinity, 0.02f);
  EXPECT_GT(y, 0.5f);
  EXPECT_LT(y, 0.9f);
  vec3 vv(0), p(0);
  for (int i = 0; i < 300; ++i) p = m::smooth_damp(p, vec3(1, 2, 3), vv, 0.2f, m::infinity, 0.02f);
  expect_near(p, vec3(1, 2, 3), 1e-3f);
}

TEST(random, ranges_and_unit_vectors) {
  engine::random::seed(7);
  bool saw_min = false;
  for (int i = 0; i < 2000; ++i) {
    int r = engine::random::range(0, 3);
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 3);  // maximum excluded
    saw_min = saw_min || r == 0;
    float f = engine::random::range(-1.0f, 1.0f);
    ASSERT_GE(f, -1.0f);
    ASSERT_LE(f, 1.0f);
    EXPECT_NEAR(glm::length(engine::random::unit_vector()), 1.0f, 1e-4f);
  }
  EXPECT_TRUE(saw_min);
  // With equal bounds there is nothing to exclude, and the bound itself comes back.
  EXPECT_EQ(engine::random::range(5, 5), 5);
  // Uniform on the sphere: the mean of many is near the centre.
  vec3 sum(0);
  // The mean of n independent unit vectors has a length of about 1 / sqrt(n), 0.007 here, so the
  // limit of 0.03 leaves ample room.
  for (int i = 0; i < 20000; ++i) sum += engine::random::unit_vector();
  EXPECT_LT(glm::length(sum / 20000.0f), 0.03f);
  engine::random::seed(7);
  float a = engine::random::value();
  engine::random::seed(7);
  EXPECT_EQ(a, engine::random::value());
}

}  // namespace
