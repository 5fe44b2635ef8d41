// The instruments' arm draws back from a wall nearer than they reach, along the view, and no
// further than out of sight.
#include <gtest/gtest.h>

#include "instruments/instrument_clearance.hpp"

namespace {

using pellimor::instrument_clearance;

TEST(instrument_clearance, draws_back_as_far_as_the_nearest_wall_asks_and_no_further) {
  const auto& p = instrument_clearance::reach_points();
  const float tip = glm::length(p[0]) + instrument_clearance::c_margin;
  struct wall_case {
    float distance[4];
    float min_back, max_back;
  } cases[] = {
      {{-1, -1, -1, -1}, 0.0f, 0.0f},                  // nothing in reach
      {{tip + 0.1f, 5, 5, 5}, 0.0f, 0.0f},             // everything beyond the tip
      {{tip - 0.2f, -1, -1, -1}, 0.2f, 0.25f},         // the wall ahead: back by about as much
      {{-1, 0.3f, -1, -1}, 0.5f, instrument_clearance::c_max_offset},  // the side, close: well back
      {{0.0f, 0.0f, 0.0f, 0.0f}, instrument_clearance::c_max_offset, instrument_clearance::c_max_offset},
  };
  for (const auto& c : cases) {
    const engine::vec3 o = instrument_clearance::needed_offset(c.distance);
    EXPECT_EQ(o.x, 0.0f);
    EXPECT_EQ(o.y, 0.0f);
    EXPECT_GE(-o.z, c.min_back - 1e-5f) << c.distance[0] << " " << c.distance[1];
    EXPECT_LE(-o.z, c.max_back + 1e-5f) << c.distance[0] << " " << c.distance[1];
  }
}

}  // namespace
