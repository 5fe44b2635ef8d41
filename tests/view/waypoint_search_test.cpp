/*
 * Loads small scenes of waypoints with a manager and checks which one the nearest and second
 * nearest searches return. The searches take their candidates from the manager's list, so a scene
 * needs the manager as well as the markers.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/app/headless_world.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "view/rotation_waypoint.hpp"
#include "view/rotation_waypoint_manager.hpp"
#include "view/view_lib.hpp"

using engine::vec3;
using pellimor::rotation_waypoint_manager;
using pellimor::view_lib;

namespace {

struct waypoint_search : ::testing::Test {
  engine::headless_world w;
  nlohmann::json waypoint(const std::string& name, vec3 p, bool active = true) {
    // The position is relative to the parent, which matters when the waypoint is nested in a
    // group.
    return {{"name", name},
            {"active", active},
            {"position", {p.x, p.y, p.z}},
            {"components", {{{"type", "rotation_waypoint"}}}}};
  }
  engine::transform* named(const std::string& path) { return &engine::world::instance().find(path)->transform(); }
};

TEST_F(waypoint_search, ties_go_to_the_later_waypoint_and_the_second_search_skips_the_given_one) {
  w.load_scene_json({{"objects",
                      {waypoint("a", {-2, 0, 0}), waypoint("b", {2, 0, 0}), waypoint("far", {0, 0, 9}),
                       {{"name", "waypoints"}, {"components", {{{"type", "rotation_waypoint_manager"}}}}}}}});
  auto* m = rotation_waypoint_manager::get();
  ASSERT_NE(m, nullptr);
  ASSERT_EQ(m->m_rotation_waypoints.size(), 3u);
  // a and b are both 2 away, and b wins because it comes later in the scene.
  EXPECT_EQ(view_lib::find_nearest_waypoint({0, 0, 0}), named("/b"));
  EXPECT_EQ(view_lib::find_second_nearest_waypoint({0, 0, 0}, named("/b")), named("/a"));
  EXPECT_EQ(view_lib::find_nearest_waypoint({0, 0, 8}), named("/far"));
}

TEST_F(waypoint_search, distances_use_the_local_position_and_inactive_markers_are_left_out) {
  // The parent moves "child" far away in the world, but the search measures its local position.
  w.load_scene_json(
      {{"objects",
        {{{"name", "group"}, {"position", {100, 0, 0}}, {"children", {waypoint("child", {1, 0, 0})}}},
         waypoint("sleeping", {0, 0, 0}, false), waypoint("plain", {3, 0, 0}),
         {{"name", "waypoints"}, {"components", {{{"type", "rotation_waypoint_manager"}}}}}}}});
  // The sleeping marker lies exactly at the search point and would win if it were listed. The
  // child is 101 away in the world but 1 by its local position, which beats plain at 3.
  ASSERT_EQ(rotation_waypoint_manager::get()->m_rotation_waypoints.size(), 2u);
  EXPECT_EQ(view_lib::find_nearest_waypoint({0, 0, 0}), named("/group/child"));
}

TEST_F(waypoint_search, nothing_within_a_thousand_units_gives_null) {
  w.load_scene_json({{"objects",
                      {waypoint("a", {0, 0, 0}),
                       {{"name", "waypoints"}, {"components", {{{"type", "rotation_waypoint_manager"}}}}}}}});
  // 1000.5 is just past the limit. Below, the only waypoint is the excluded one, so callers of
  // either search must expect null.
  EXPECT_EQ(view_lib::find_nearest_waypoint({0, 0, 1000.5f}), nullptr);
  EXPECT_EQ(view_lib::find_second_nearest_waypoint({0, 0, 0}, named("/a")), nullptr);
}

}  // namespace
