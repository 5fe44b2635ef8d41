// The autopilot's route and hands on their own: the way along the waypoints is measured
// without jumping across a fold, and the look follows a mouse of any rate and direction.
#include <cmath>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "autoplay/autopilot_hands.hpp"
#include "autoplay/autopilot_route.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/input/input.hpp"

namespace {

using engine::vec3;

TEST(autopilot_route, measures_along_the_waypoints_and_keeps_to_its_side_of_a_fold) {
  engine::headless_world w;
  nlohmann::json wps = nlohmann::json::array();
  const vec3 points[] = {{0, 0, 0}, {0, 0, 10}, {3, 0, 10}, {3, 0, 0}};  // there and back
  for (int i = 0; i < 4; ++i)
    wps.push_back({{"name", "wp_" + std::to_string(i)},
                   {"position", {points[i].x, points[i].y, points[i].z}},
                   {"components", {{{"type", "rotation_waypoint"}}}}});
  w.load_scene_json({{"objects", {{{"name", "waypoints"}, {"children", wps}}}}});
  pellimor::autopilot_route r;
  ASSERT_TRUE(r.read_from_scene());
  EXPECT_FLOAT_EQ(r.length(), 23.0f);
  EXPECT_NEAR(r.project({0.2f, 0, 5}), 5.0f, 1e-4f);
  EXPECT_LT(glm::length(r.point_at(11.5f) - vec3(1.5f, 0, 10)), 1e-4f);
  // Beside the way out and the way back alike: the window keeps the side the view is on.
  EXPECT_NEAR(r.project({1.4f, 0, 2}, 2.0f, 4.0f), 2.0f, 1e-4f);
  EXPECT_NEAR(r.project({1.6f, 0, 2}, 21.0f, 4.0f), 21.0f, 1e-4f);
}

// A view turned by the mouse at a given rate (degrees per pixel, negative when inverted).
struct fake_view {
  float rate_x, rate_y;
  float yaw = 0, pitch = 0;
  engine::quat rotation() const {
    return engine::math::angle_axis(yaw, {0, 1, 0}) * engine::math::angle_axis(pitch, {-1, 0, 0});
  }
};

class autopilot_look : public ::testing::TestWithParam<std::pair<float, float>> {};

TEST_P(autopilot_look, turns_the_view_onto_a_direction_whatever_the_mouse_rate) {
  engine::input::control::reset();
  fake_view v{GetParam().first, GetParam().second};
  pellimor::autopilot_hands hands;
  const engine::quat frame(1, 0, 0, 0);
  const vec3 want = glm::normalize(vec3(1.0f, 0.5f, 1.0f));  // 45 degrees right, about 19 up
  for (int frame_no = 0; frame_no < 60; ++frame_no) {
    engine::input::control::begin_frame();
    hands.observe(v.rotation(), frame, true);
    hands.look_towards(want, frame, 10.0f);
    hands.apply(true);
    const auto d = engine::input::mouse_delta();
    v.yaw += d.x * v.rate_x;
    v.pitch = engine::math::clamp(v.pitch + d.y * v.rate_y, -80.0f, 80.0f);
  }
  const vec3 got = v.rotation() * vec3(0, 0, 1);
  EXPECT_LT(std::acos(engine::math::clamp(glm::dot(got, want), -1.0f, 1.0f)) * engine::math::rad2deg, 0.5f);
  hands.reset();
}

INSTANTIATE_TEST_SUITE_P(rates, autopilot_look,
                         ::testing::Values(std::make_pair(0.05f, 0.05f),     // the default sensitivity
                                           std::make_pair(0.1f, 0.1f),       // twice as quick
                                           std::make_pair(0.02f, 0.02f),     // slow
                                           std::make_pair(-0.05f, 0.05f),    // x inverted
                                           std::make_pair(0.05f, -0.08f)));  // y inverted and quicker

}  // namespace
