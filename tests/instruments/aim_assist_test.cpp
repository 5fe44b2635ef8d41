// Aim that helps a thumb: a small thing a few degrees off the centre of the view is what every
// instrument aims at, and the crosshair sits on it; one outside the cone, or out of sight
// behind the wall, is not.
#include <gtest/gtest.h>

#include "frame/help_lib.hpp"
#include "frame/physics_layers.hpp"
#include "instruments/crosshair_ui.hpp"
#include "instruments/cutter.hpp"
#include "instruments/grabber.hpp"
#include "instruments/instrument_lib.hpp"
#include "instruments/laser.hpp"
#include "instruments/scanner.hpp"
#include "instruments_fixture.hpp"
#include "platform/scene/scene_object.hpp"
#include "things/thing.hpp"

namespace {

using pellimor::instrument_lib;

// The view turned `degrees` to the right of the line to a point.
engine::vec3 beside(const engine::vec3& to, float degrees) {
  return engine::math::angle_axis(degrees, {0, 1, 0}) * to;
}

TEST(aim_assist, the_thing_nearest_the_centre_within_the_cone_is_what_every_instrument_aims_at) {
  test::instrument_level level;
  auto& coin = level.make("things/coin", test::instrument_level::floor(0.0f, 2.0f));
  level.step();
  const engine::vec3 to = coin.rendered_centre() - engine::vec3(0.0f);
  struct reach {
    const char* instrument;
    float length;
  } reaches[] = {{"scanner", pellimor::scanner::c_ray_length},
                 {"grabber", pellimor::grabber::c_raycast_distance},
                 {"cutter", pellimor::cutter::c_raycast_distance},
                 {"laser", pellimor::laser::c_ray_length}};
  // Straight at it the centre ray hits it itself; a little beside it, the aim settles on it and
  // the crosshair moves there.
  struct aim_case {
    float degrees;
    bool on_coin;
    bool crosshair_moves;
  } cases[] = {{0.0f, true, false}, {3.5f, true, true}, {-3.5f, true, true}, {6.0f, false, false}};
  for (const auto& c : cases) {
    level.aim_along(beside(to, c.degrees));
    for (const auto& r : reaches) {
      const auto aim = instrument_lib::cast(r.length, pellimor::physics_layers::aim_mask());
      ASSERT_TRUE(aim.hit) << r.instrument;
      EXPECT_EQ(instrument_lib::thing_of(aim.info) == &coin, c.on_coin) << r.instrument << " at " << c.degrees;
    }
    auto* crosshair = pellimor::crosshair_ui::get();
    const bool moved = glm::length(crosshair->target_position()) > 1.0f;
    EXPECT_EQ(moved, c.crosshair_moves) << c.degrees;
    if (moved) {
      EXPECT_EQ(crosshair->target_position().x > 0.0f, c.degrees < 0.0f) << "on the coin's side";
    }
  }
}

TEST(aim_assist, a_thing_behind_the_wall_or_beyond_reach_is_left_alone) {
  test::instrument_level level;
  // Outside the tube (radius 1.5) under the floor, straight below the view's line.
  auto& buried = level.make("things/coin", {0.0f, -1.9f, 2.5f});
  auto& far = level.make("things/coin", test::instrument_level::floor(0.0f, 9.0f));
  level.step();
  level.aim_at(buried.rendered_centre() + engine::vec3(0.0f, 0.1f, 0.0f));
  auto aim = instrument_lib::cast(5.5f, pellimor::physics_layers::aim_mask());
  EXPECT_NE(instrument_lib::thing_of(aim.info), &buried);
  EXPECT_FALSE(aim.assisted);
  level.aim_at(far.rendered_centre() + engine::vec3(0.05f, 0.0f, 0.0f));
  aim = instrument_lib::cast(5.5f, pellimor::physics_layers::aim_mask());
  EXPECT_NE(instrument_lib::thing_of(aim.info), &far);
}

}  // namespace
