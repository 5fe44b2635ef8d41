// The autopilot clears what stands between it and play: paused with the options or the controls
// screen open behind the pause menu (and the cursor moved off Continue), it backs out and plays
// on; an advert's overlay is closed by its own close button.
#include <gtest/gtest.h>

#include "autoplay/autopilot.hpp"
#include "flow/level_controller.hpp"
#include "frame/help_lib.hpp"
#include "levels/step_entry.hpp"
#include "menus/pause_ui.hpp"
#include "platform/ads/ads_service.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/app/launch_options.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"

namespace {

namespace help_lib = pellimor::help_lib;
using pellimor::level_controller;
using pellimor::pause_ui;

class autopilot_way : public ::testing::Test {
 protected:
  void TearDown() override {
    pellimor::autopilot::set_hands_off(false);
    auto launch = engine::current_launch();
    launch.extra.erase("--gameplay-scene");
    launch.extra.erase("--desktop-controls");
    engine::set_current_launch(launch);
  }
};

TEST_F(autopilot_way, it_backs_out_of_the_screens_behind_the_pause_menu_and_plays_on) {
  engine::headless_world w{{.frame_time = 1.0 / 30.0}};
  auto launch = engine::current_launch();
  launch.extra["--gameplay-scene"] = "level_1_1_scene";
  launch.extra["--autoplay"] = "";
  engine::set_current_launch(launch);
  pellimor::autopilot pilot;
  ASSERT_TRUE(pilot.start(engine::current_launch()));
  w.loop().set_input_feed([&](std::uint64_t) { pilot.begin_frame(); });
  auto* lc = test::play_step(w);
  ASSERT_NE(lc, nullptr) << "the step never came to play";
  w.step(60);

  auto* pause = pause_ui::get();
  ASSERT_NE(pause, nullptr);
  // A player paused, moved the cursor, or went into a screen behind the menu, and left it so.
  for (int screen : {-1, pause_ui::c_item_options, pause_ui::c_item_controls}) {
    pellimor::autopilot::set_hands_off(true);
    w.step();
    lc->pause_game();
    if (screen >= 0) {
      pause->OnClick_Item(screen);
      w.step(20);
      EXPECT_EQ(pause->m_menu_state, screen == pause_ui::c_item_options ? pause_ui::c_state_options : pause_ui::c_state_controls);
    } else {
      pause->m_pickwalker.force_current(pause_ui::c_item_quit);
      w.step(20);
    }
    ASSERT_EQ(lc->game_state(), level_controller::c_pause_state);
    pellimor::autopilot::set_hands_off(false);
    int frames = 0;
    while (lc->game_state() != level_controller::c_play_state && frames < 150) {
      w.step();
      ++frames;
    }
    EXPECT_EQ(lc->game_state(), level_controller::c_play_state) << "still paused after " << frames << " frames";
    EXPECT_EQ(engine::scene_manager::get_active_scene()->name(), "level_base_scene") << "it did not quit";
    EXPECT_FALSE(pause->game_object().active_self());
  }

  // An interstitial over play: closed as soon as it can be.
  auto* ads = engine::ads::ads_service::current();
  ASSERT_NE(ads, nullptr);
  ads->show_interstitial();
  ASSERT_TRUE(ads->interstitial_showing());
  int frames = 0;
  while (ads->interstitial_showing() && frames < 600) {
    w.step();
    ++frames;
  }
  EXPECT_FALSE(ads->interstitial_showing()) << "the autopilot left the advert up";
  pilot.shutdown();
}

}  // namespace
