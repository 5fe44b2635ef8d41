/*
 * Checks keyframe curves in three steps: evaluation against hand-computed values, key order after
 * insertion, and reading from JSON. A key is written as time, value, in tangent, out tangent, and
 * evaluation blends two neighbouring keys with a cubic Hermite. The JSON test then evaluates what
 * it has read, so it relies on the same arithmetic.
 */
#include <limits>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/anim/animation_curve.hpp"
#include "platform/scene/data_error.hpp"

using engine::animation_curve;
using engine::curve_key;

namespace {

struct curve_case {
  const char* name;
  animation_curve curve;
  float t;
  float expected;
};

TEST(animation_curve, evaluates_hermite_keys_and_holds_the_ends) {
  // An infinite out tangent marks a step: the key's value holds until the next key, so 0.9 still
  // gives 3.
  const float inf = std::numeric_limits<float>::infinity();
  // At the middle of a one-second span the Hermite weights are 0.5 for each value, 0.125 for the
  // out tangent and -0.125 for the in tangent. So "out tangent" gives 0.5 + 2 * 0.125 = 0.75, and
  // in "overshoot" the two slopes of 4 cancel. "ease quarter" is 3 * 0.0625 - 2 * 0.015625 =
  // 0.15625.
  const curve_case cases[] = {
      {"linear middle", animation_curve::linear(0, 0, 1, 10), 0.5f, 5.0f},
      {"linear before", animation_curve::linear(0, 0, 1, 10), -1.0f, 0.0f},
      {"linear after", animation_curve::linear(0, 0, 1, 10), 2.0f, 10.0f},
      {"ease quarter", animation_curve::ease_in_out(0, 0, 1, 1), 0.25f, 0.15625f},
      {"out tangent", animation_curve({{0, 0, 0, 2}, {1, 1, 0, 0}}), 0.5f, 0.75f},
      {"time scaled tangent", animation_curve({{0, 0, 0, 1}, {2, 0, 1, 0}}), 1.0f, 0.0f},
      {"overshoot", animation_curve({{0, 0, 0, 4}, {1, 1, 4, 0}}), 0.5f, 0.5f},
      {"step", animation_curve({{0, 3, 0, inf}, {1, 7, 0, 0}}), 0.9f, 3.0f},
      {"single key", animation_curve({{0.5f, 2, 0, 0}}), 9.0f, 2.0f},
      {"empty", animation_curve(), 0.3f, 0.0f},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.curve.evaluate(c.t), c.expected, 1e-5f) << c.name;
}

TEST(animation_curve, keys_stay_sorted) {
  animation_curve c;
  c.add_key({1, 10, 0, 0});
  c.add_key({0, 0, 0, 0});
  EXPECT_EQ(c.keys().front().time, 0.0f);
  EXPECT_NEAR(c.evaluate(0.5f), 5.0f, 1e-5f);
}

TEST(animation_curve, reads_from_json) {
  engine::load_context ctx;
  animation_curve c;
  // A key may have two numbers or four. The result 0.5 also shows that left-out tangents count as
  // 0: a first slope of 1 would give 0.625.
  engine::field_io<animation_curve>::read(engine::json::parse(R"([[0, 0], [1, 1, 0, 0]])"), c, ctx);
  EXPECT_NEAR(c.evaluate(0.5f), 0.5f, 1e-6f);
  engine::field_io<animation_curve>::read(
      engine::json::parse(R"({"keys": [{"time": 0, "value": 1}, {"time": 2, "value": 3, "in_tangent": 0}]})"), c, ctx);
  // Two keys, not four: reading replaces what the curve held before.
  EXPECT_EQ(c.length(), 2);
  EXPECT_NEAR(c.evaluate(2.0f), 3.0f, 1e-6f);
  EXPECT_THROW(engine::field_io<animation_curve>::read(engine::json::parse(R"([[0, 1, 2]])"), c, ctx),
               engine::data_error);
  EXPECT_THROW(engine::field_io<animation_curve>::read(engine::json::parse(R"("fast")"), c, ctx), engine::data_error);
}

}  // namespace
