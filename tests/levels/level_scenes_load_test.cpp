// Each scene of level 1 builds in a running world from its description: every component and
// template it names exists, the things settle onto the wall and stay in the tube.
#include <gtest/gtest.h>

#include "frame/help_lib.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/scene/world.hpp"
#include "things/thing.hpp"
#include "view/rotation_waypoint_manager.hpp"

namespace {

class level_scene_load : public ::testing::TestWithParam<const char*> {};

TEST_P(level_scene_load, builds_and_its_things_stay_in_the_colon) {
  engine::headless_world w{{.frame_time = 0.02}};
  w.load_scene(GetParam());
  auto* wps = pellimor::help_lib::get_rotation_waypoints();
  ASSERT_NE(wps, nullptr);
  EXPECT_GT(wps->size(), 15u);
  ASSERT_NE(engine::world::instance().find("/camera_start"), nullptr);
  w.step_seconds(4.0);  // loose things drop and settle
  int things = 0;
  for (auto* t : engine::world::instance().find_objects_of_type<pellimor::thing>()) {
    if (t->m_thing_type == pellimor::thing_type::colon) continue;
    ++things;
    // Never further from the path than a wide chamber's wall.
    const auto p = t->transform().position();
    float nearest = 1e9f;
    for (auto* wp : *wps) nearest = std::min(nearest, glm::length(wp->position() - p));
    EXPECT_LT(nearest, 4.5f) << t->game_object().name() << " left the colon";
  }
  EXPECT_GT(things, 6);
}

INSTANTIATE_TEST_SUITE_P(level_1, level_scene_load,
                         ::testing::Values("level_1_1_scene", "level_1_2_scene", "level_1_3_scene"));

}  // namespace
