// The local SDK's overlays: what they cover, when they can be closed, and how long they stay.
#include <gtest/gtest.h>

#include "ad_world.hpp"
#include "platform/ads/ads.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/rect_transform.hpp"

namespace {

using nlohmann::json;
namespace ctl = engine::ads::control;

// The close button's place in canvas units from the centre, near the top right corner (512, 288).
const engine::vec2 c_overlay_close{462, 242};

// A full-screen button of the game under the adverts.
json game_button() {
  // Anchors from 0 to 1 with a zero size delta stretch the button over its whole canvas, so a tap
  // at either point used below would reach it if nothing lay above.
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
  // Proves first that the button can be reached; otherwise the missing taps under the advert would
  // prove nothing.
  a.tap({0, 0});
  ASSERT_EQ(game_taps, 1);

  engine::ads::show_interstitial();
  a.step();
  engine::ads::show_interstitial();
  EXPECT_EQ(ctl::count("interstitial ignored"), 1) << "one at a time";
  // One frame and two taps of three frames make 0.35 s at 0.05 s a frame, well before the close
  // button is due. The 2.9 s stepped later bring the total to 3.25 s.
  a.tap({0, 0});
  a.tap(c_overlay_close);
  EXPECT_EQ(game_taps, 1) << "the advert covers the game";
  EXPECT_TRUE(ctl::interstitial_showing()) << "no close button before 3 s";
  // The button exists from the start and is merely inactive, so find must return it before its
  // time.
  auto* close = engine::world::instance().find("/sdk_interstitial/close");
  ASSERT_NE(close, nullptr) << "kept across scene loads, at the root of the persistent scene";
  EXPECT_FALSE(close->active_self());
  a.step_seconds(2.9);
  EXPECT_TRUE(close->active_self());
  a.tap(c_overlay_close);
  EXPECT_FALSE(ctl::interstitial_showing());
  EXPECT_EQ(ctl::count("interstitial closed"), 1);
  a.tap({0, 0});
  EXPECT_EQ(game_taps, 2) << "play goes on";
}

// When last checked as showing, the banner is 15.9 s past the first request but 9.9 s past the
// second. A banner keeping its first deadline would have gone at 10 s.
TEST(sdk_overlays, a_banner_stays_10_s_and_a_new_one_starts_its_time_again) {
  mobile_test::ad_world a;
  a.load({});
  engine::ads::show_banner();
  a.step_seconds(6.0);
  engine::ads::show_banner();
  a.step_seconds(9.9);
  EXPECT_TRUE(ctl::banner_showing());
  a.step_seconds(0.2);
  EXPECT_FALSE(ctl::banner_showing());
}

// The times run side by side: the second message goes 3 s after it was posted, not 3 s after the
// first one left. At 3.1 s both are gone.
TEST(sdk_overlays, notifications_stack_and_go_after_their_seconds) {
  mobile_test::ad_world a;
  a.load({});
  engine::ads::notify("一", 1.0f);
  engine::ads::notify("二", 3.0f);
  EXPECT_EQ(ctl::notifications(), (std::vector<std::string>{"一", "二"}));
  a.step_seconds(1.1);
  EXPECT_EQ(ctl::notifications(), (std::vector<std::string>{"二"}));
  a.step_seconds(2.0);
  EXPECT_TRUE(ctl::notifications().empty());
}

// Measures the laid-out corners of each message's background, with texts of different lengths so
// that a long one may not push the box wider than 320.
TEST(sdk_overlays, notifications_sit_small_at_the_right_edge_clear_of_the_title) {
  mobile_test::ad_world a;
  a.load({});
  for (const char* t : {"SDK：宝箱奖励已发放", "SDK：广告面板请求", "SDK：实名认证 · 未成年人游戏时间已到，请注意休息", "四"})
    engine::ads::notify(t, 5.0f);
  a.step();
  // The main menu's logo: 600 x 164 centred 168 above the middle of the 1024 x 576 canvas.
  const float logo_bottom = 288.0f + 168.0f - 82.0f;
  // Counts the messages measured, because the checks in the loop would pass trivially if no canvas
  // matched.
  int seen = 0;
  for (auto* c : engine::world::instance().find_objects_of_type<engine::ui::canvas>()) {
    auto* b = c->transform().find("background");
    // Other canvases, or ones without a background child, are not messages and are left out.
    if (!b || c->game_object().name() != "sdk_notification") continue;
    ++seen;
    // Lays the canvas out at the reference size, so the corners come in the same units as
    // logo_bottom, counted from the bottom: 288 + 168 - 82 = 374.
    c->layout(1024, 576);
    engine::vec2 k[4];
    b->game_object().get_component<engine::ui::rect_transform>()->canvas_corners(k);
    // Corners 0 and 2 are diagonal opposites; min and max give the edges whichever of them comes
    // first.
    const float top = std::max(k[0].y, k[2].y), right = std::max(k[0].x, k[2].x), left = std::min(k[0].x, k[2].x);
    EXPECT_LT(top, logo_bottom) << "below the title";
    EXPECT_GT(std::min(k[0].y, k[2].y), 72.0f) << "above the banner's strip";
    EXPECT_GE(right, 1000.0f) << "at the right edge";
    EXPECT_LE(right - left, 320.0f) << "small";
  }
  EXPECT_EQ(seen, 4);
}

// Loading the root and stepping one frame must be enough to make these requests, each exactly
// once.
TEST(sdk_overlays, the_game_start_quiets_age_verification_and_asks_for_the_panel) {
  mobile_test::ad_world a;
  a.load({mobile_test::placed("ad_root", "ad_root")});
  a.step();
  EXPECT_EQ(ctl::count("age_verification loading_panel off"), 1);
  EXPECT_EQ(ctl::count("age_verification log off"), 1);
  EXPECT_EQ(ctl::count("panel_block"), 1);
  EXPECT_EQ(ctl::notifications().size(), 3u);
}

}  // namespace
