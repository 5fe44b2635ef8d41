// Every gameplay step of the level sequence builds inside the real level frame from its
// description: every component and template it names exists, the things settle onto the wall
// and stay in the tube, and the step has the panels the instruments report on (the scan
// progress panel under the crosshair). Steps whose scene is not written yet are skipped.
#include <gtest/gtest.h>

#include "flow/level_controller.hpp"
#include "frame/help_lib.hpp"
#include "frame/level_sequence.hpp"
#include "instruments/crosshair_ui.hpp"
#include "instruments/scan_progress_ui.hpp"
#include "levels/step_entry.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/app/launch_options.hpp"
#include "platform/io/resources.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/world.hpp"
#include "things/thing.hpp"
#include "view/rotation_waypoint_manager.hpp"

namespace {

namespace help_lib = pellimor::help_lib;
using pellimor::level_controller;

std::vector<std::string> gameplay_steps() {
  std::vector<std::string> out;
  for (const auto& entry : help_lib::level_sequence())
    if (!entry.gameplay_scene.empty()) out.push_back(entry.gameplay_scene);
  return out;
}

class level_scene_load : public ::testing::TestWithParam<std::string> {
 protected:
  void TearDown() override {
    auto launch = engine::current_launch();
    launch.extra.erase("--gameplay-scene");
    engine::set_current_launch(launch);
  }
};

TEST_P(level_scene_load, builds_in_the_level_frame_with_its_panels_and_its_things_stay_in_the_colon) {
  if (!engine::resources::load_text("scenes/" + GetParam())) GTEST_SKIP() << GetParam() << " is not written yet";
  engine::headless_world w{{.frame_time = 0.02}};
  auto launch = engine::current_launch();
  launch.extra["--gameplay-scene"] = GetParam();
  engine::set_current_launch(launch);
  ASSERT_TRUE(test::load_step(w)) << "the step and the scan result joined the frame";

  // What the scanner shows while it works: the panel exists, hidden until a scan is under way.
  auto* panel = pellimor::scan_progress_ui::get();
  ASSERT_NE(panel, nullptr) << GetParam() << " has no scan progress panel";
  EXPECT_FALSE(panel->game_object().active_self());
  ASSERT_NE(pellimor::crosshair_ui::get(), nullptr);

  auto* wps = pellimor::rotation_waypoint_manager::get();
  ASSERT_NE(wps, nullptr);
  EXPECT_GT(wps->m_rotation_waypoints.size(), 15u);
  ASSERT_NE(engine::world::instance().find("/camera_start"), nullptr);
  w.step_seconds(4.0);  // loose things drop and settle
  int things = 0;
  for (auto* t : engine::world::instance().find_objects_of_type<pellimor::thing>()) {
    if (t->m_thing_type == pellimor::thing_type::colon) continue;
    ++things;
    // Never further from the path than a wide chamber's wall.
    const auto p = t->transform().position();
    float nearest = 1e9f;
    for (auto* wp : wps->m_rotation_waypoints) nearest = std::min(nearest, glm::length(wp->position() - p));
    EXPECT_LT(nearest, 4.5f) << t->game_object().name() << " left the colon";
  }
  EXPECT_GT(things, 6);
}

INSTANTIATE_TEST_SUITE_P(sequence, level_scene_load, ::testing::ValuesIn(gameplay_steps()),
                         [](const auto& param_info) { return param_info.param; });

}  // namespace
