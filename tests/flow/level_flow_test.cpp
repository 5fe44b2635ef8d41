// The level controller from loading to the tally.
#include <gtest/gtest.h>

#include "frame/help_lib.hpp"
#include "frame/level_sequence.hpp"
#include "frame/persistent_data.hpp"
#include "level_fixture.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/scene.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/world.hpp"

using pellimor::level_controller;
using test::level_fixture;
namespace sm = engine::scene_manager;

namespace {

class level_flow : public level_fixture {
 protected:
  pellimor::persistent_data* progress() { return pellimor::persistent_data::get(); }
  // Ailments as the things register them; `cleared` of them have left play.
  void register_ailments(int count, int cleared) {
    // Registers before deactivating, so the controller knows of the cleared ones too: (5, 3)
    // leaves polyp_0 to polyp_2 inactive and two in play.
    for (int i = 0; i < count; ++i) {
      auto& o = w.create("polyp_" + std::to_string(i));
      lc->register_ailment(o);
      if (i < cleared) o.set_active(false);
    }
  }
  // From the end of play through the fade out and the delay, to the next scene.
  void finish_step() {
    lc->fade_out_to_next_level();
    // 4.5 s of fade, 2 s of delay and 0.1 s to be past the edge.
    w.step_seconds(4.5 + 2.0 + 0.1);
  }
};

TEST_F(level_flow, adds_its_step_and_the_scan_results_then_fades_in_for_five_seconds) {
  engine::log::capture log;
  load_level();
  EXPECT_EQ(lc->game_state(), level_controller::c_wait_for_scene_load);
  w.step(3);
  EXPECT_NE(sm::get_scene_by_name("lf_test_step"), nullptr);
  EXPECT_NE(sm::get_scene_by_name("scan_result_scene"), nullptr);
  // The level itself, its step and the scan results.
  EXPECT_EQ(sm::scene_count(), 3);
  EXPECT_EQ(lc->game_state(), level_controller::c_fade_in_state);
  EXPECT_TRUE(log.contains("level: its scenes are in"));
  auto& cam = engine::world::instance().find("/3d_camera")->transform();
  // The entry point comes from the test step's own scene, so this also shows that the step was in
  // before the camera was placed.
  EXPECT_NEAR(glm::distance(cam.position(), engine::vec3(1, 2, 3)), 0.0f, 1e-4f) << "put at the step's entry";
  EXPECT_NEAR(cam.forward().x, 1.0f, 1e-4f);
  // With the three steps above this is at most 4.86 s of fade; the next 0.3 s take it past five.
  w.step_seconds(4.8);
  EXPECT_EQ(lc->game_state(), level_controller::c_fade_in_state);
  w.step_seconds(0.3);
  EXPECT_EQ(lc->game_state(), level_controller::c_play_state);
  EXPECT_FALSE(active("/fade_from_black")) << "hidden once it has cleared";
  EXPECT_EQ(lc->m_current_instrument, 0);
  // -1 means that no instrument is asked for; 0 would ask for the empty hand.
  EXPECT_EQ(lc->m_next_instrument, -1);
}

TEST_F(level_flow, scenes_loaded_together_need_no_load) {
  engine::log::capture log;
  // A second scene is there before the controller first runs, so it takes its scenes as loaded and
  // goes to the fade without adding the step.
  w.load_scene_json({{"objects", {{{"name", "already_here"}}}}}, "lf_other");
  load_level();
  w.step();
  EXPECT_EQ(lc->game_state(), level_controller::c_fade_in_state);
  EXPECT_TRUE(log.contains("no scene load needed"));
  EXPECT_EQ(sm::get_scene_by_name("lf_test_step"), nullptr);
}

TEST_F(level_flow, the_tally_adds_cleared_and_total_to_the_level_and_loads_the_next_step) {
  load_level();
  play();
  progress()->m_seq = 12;  // level 3, first step
  // Pairs of cleared and total. The step adds 3 of 5, so {4, 9} becomes {7, 14}, and the pairs of
  // other levels stay as they were.
  progress()->m_prog[2] = {4, 9};
  register_ailments(5, 3);
  finish_step();
  auto saved = saved_progress();
  EXPECT_EQ(saved["seq"], 13);
  EXPECT_EQ(saved["prog2"], nlohmann::json({7, 14}));
  EXPECT_EQ(saved["prog0"], nlohmann::json({0, 0}));
  ASSERT_NE(sm::get_active_scene(), nullptr);
  EXPECT_EQ(sm::get_active_scene()->name(), "level_base_scene") << "the next step follows directly";
}

TEST_F(level_flow, the_last_step_of_a_level_goes_through_the_loading_screen) {
  load_level();
  play();
  // The last position of the first level. The position still moves on by one; what differs is the
  // scene that follows.
  progress()->m_seq = 4;
  finish_step();
  EXPECT_EQ(saved_progress()["seq"], 5);
  EXPECT_EQ(saved_progress()["prog0"], nlohmann::json({0, 0})) << "no ailments add nothing";
  EXPECT_EQ(sm::get_active_scene()->name(), "loading_screen_scene");
}

TEST_F(level_flow, an_ultra_bad_step_writes_minus_one_whatever_was_cleared) {
  load_level();
  play();
  progress()->m_seq = 9;
  // The cleared count, 6 + 4, gives way to -1, while the total still grows: 10 + 4 = 14.
  progress()->m_prog[1] = {6, 10};
  register_ailments(4, 4);
  lc->end_ultra_bad();
  finish_step();
  EXPECT_EQ(saved_progress()["prog1"], nlohmann::json({-1, 14}));
}

TEST_F(level_flow, the_tally_waits_for_the_fade_and_a_second_ending_restarts_the_delay) {
  load_level();
  play();
  progress()->m_seq = 2;
  lc->fade_out_to_next_level();
  EXPECT_EQ(lc->game_state(), level_controller::c_fade_out_state);
  EXPECT_EQ(take_calls(), std::vector<std::string>{}) << "nothing in hand";
  // Leaves half a second of the 2 s delay. The second ending starts it over, so 1.5 s later, when
  // the first delay would be long done, nothing is saved yet; 0.6 s more make 2.1 s and the tally
  // runs.
  w.step_seconds(4.5 + 1.5);
  lc->fade_out_to_next_level();
  w.step_seconds(1.5);
  EXPECT_TRUE(lc->enabled()) << "the delay started again";
  EXPECT_EQ(progress()->m_seq, 2);
  w.step_seconds(0.6);
  EXPECT_EQ(saved_progress()["seq"], 3);
}

TEST_F(level_flow, ending_the_step_hides_the_hud_and_quiets_the_instrument) {
  load_level();
  play();
  lc->m_current_instrument = 4;
  // Shown by hand first, as otherwise finding it hidden would prove nothing.
  engine::world::instance().find("/crosshair")->set_active(true);
  lc->fade_out_to_next_level();
  EXPECT_FALSE(active("/crosshair"));
  EXPECT_FALSE(active("/weapon_desc"));
  EXPECT_TRUE(active("/fade_to_black"));
  // The instrument in hand is told to stop, the other four are not. No step runs in between, so
  // the ending does this at once.
  EXPECT_EQ(take_calls(), std::vector<std::string>{"4.stop"});
}

// Needs no scene, just the table. The level is the index of the progress pair a step adds to; -1
// at position 25 is not such an index.
TEST(level_index, comes_from_the_sequence_entry) {
  struct {
    int seq, level;
  } cases[] = {{2, 0}, {4, 0}, {8, 1}, {14, 2}, {17, 3}, {24, 4}, {1, 0}, {11, 2}, {25, -1}};
  for (auto& c : cases)
    EXPECT_EQ(pellimor::help_lib::level_sequence()[static_cast<std::size_t>(c.seq)].level, c.level)
        << "sequence position " << c.seq;
}

}  // namespace
