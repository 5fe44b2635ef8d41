// The local SDK's overlays: what they cover, when they can be closed, and how long they stay.
#include <gtest/gtest.h>

#include "ad_world.hpp"
#include "platform/ads/ads.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"

namespace {

using nlohmann::json;
namespace ctl = engine::ads::control;

// The same point is tapped before and after the 3 s mark, so only the state of the close button
// can explain the different results.
const engine::vec2 c_close{462, 242};

// A full-screen button of the game under the adverts.
json game_button() {
  // Anchors from 0 to 1 with no size delta stretch the button over the whole canvas, so a tap
  // anywhere reaches it unless something lies on top.
  return {{"name", "game_ui"},
          {"components", {{{"type", "canvas"}, {"m_sort_order", 30}}}},
          {"children",
           {{{"name", "button"},
             {"components",
              {{{"type", "rect_transform"}, {"m_anchor_min", {0, 0}}, {"m_anchor_max", {1, 1}}, {"m_size_delta", {0, 0}}},
               {{"type", "image"}},
               {{"type", "button"}}}}}}}};
}

TEST(sdk_overlays, an_interstitial_takes_the_pointer_until_its_close_button_after_3_s) {
  mobile_test::ad_world a;
  a.load({game_button()});
  int game_taps = 0;
  engine::world::instance().find("/game_ui/button")->get_component<engine::ui::button>()->on_click().add_listener(
      [&] { ++game_taps; });
  // This first tap proves that the button works with no advert up. Without it, the unchanged count
  // further down would prove nothing.
  a.tap({0, 0});
  ASSERT_EQ(game_taps, 1);

  engine::ads::show_interstitial();
  a.step();
  // A request made while an advert is up is recorded as ignored and opens no second overlay.
  engine::ads::show_interstitial();
  EXPECT_EQ(ctl::count("interstitial ignored"), 1) << "one at a time";
  a.tap({0, 0});
  a.tap(c_close);
  EXPECT_EQ(game_taps, 1) << "the advert covers the game";
  EXPECT_TRUE(ctl::interstitial_showing()) << "no close button before 3 s";
  auto* close = engine::world::instance().find("/sdk_interstitial/close");
  ASSERT_NE(close, nullptr) << "kept across scene loads, at the root of the persistent scene";
  EXPECT_FALSE(close->active_self());
  // The frames stepped since the advert opened count too, so another 2.9 s is enough to pass the 3
  // s mark.
  a.step_seconds(2.9);
  EXPECT_TRUE(close->active_self());
  a.tap(c_close);
  EXPECT_FALSE(ctl::interstitial_showing());
  EXPECT_EQ(ctl::count("interstitial closed"), 1);
  a.tap({0, 0});
  EXPECT_EQ(game_taps, 2) << "play goes on";
}

TEST(sdk_overlays, a_banner_stays_10_s_and_a_new_one_starts_its_time_again) {
  mobile_test::ad_world a;
  a.load({});
  engine::ads::show_banner();
  a.step_seconds(6.0);
  engine::ads::show_banner();
  // If the second call had not restarted the time, the banner would have gone 4 s after it. It is
  // still up at 9.9 s and gone at 10.1 s, both counted from the second call.
  a.step_seconds(9.9);
  EXPECT_TRUE(ctl::banner_showing());
  a.step_seconds(0.2);
  EXPECT_FALSE(ctl::banner_showing());
}

TEST(sdk_overlays, notifications_stack_and_go_after_their_seconds) {
  mobile_test::ad_world a;
  a.load({});
  engine::ads::notify("一", 1.0f);
  engine::ads::notify("二", 3.0f);
  EXPECT_EQ(ctl::notifications(), (std::vector<std::string>{"一", "二"}));
  // At 1.1 s only the one-second message has run out. The next 2.0 s bring the total to 3.1 s,
  // past the other's 3 s.
  a.step_seconds(1.1);
  EXPECT_EQ(ctl::notifications(), (std::vector<std::string>{"二"}));
  a.step_seconds(2.0);
  EXPECT_TRUE(ctl::notifications().empty());
}

TEST(sdk_overlays, the_game_start_quiets_age_verification_and_asks_for_the_panel) {
  mobile_test::ad_world a;
  a.load({mobile_test::placed("ad_root", "ad_root")});
  // One frame is enough for the placed ad_root to make its start-up calls to the SDK.
  a.step();
  EXPECT_EQ(ctl::count("age_verification loading_panel off"), 1);
  EXPECT_EQ(ctl::count("age_verification log off"), 1);
  EXPECT_EQ(ctl::count("panel_block"), 1);
  EXPECT_EQ(ctl::notifications().size(), 3u);
}

}  // namespace
