// The advert timers over a long run: the timed interstitial, the treasure-box offer and the
// eye-care panel, on their build-setting cadences, and nothing at all with adverts off.
#include <gtest/gtest.h>

#include "ad_world.hpp"
#include "mobile/advert_timers.hpp"
#include "mobile/eye_care_panel.hpp"
#include "platform/ads/ads.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"

namespace {

using engine::ads::control::count;
using mobile_test::ad_world;
using mobile_test::placed;

// Nobody closes the adverts in these long runs, so later requests meet one still showing and are
// recorded as ignored. Adding both counts gives the cadence of the requests themselves.
int interstitial_requests() { return count("interstitial") + count("interstitial ignored"); }

// Lets a call come one frame late or early, plus 1 ms for rounding, since a timer can fire only on
// a frame.
void expect_times(const std::vector<float>& got, const std::vector<float>& want, float frame) {
  // Stops here when the counts differ, so the loop below cannot read past the end of got.
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], frame + 1e-3f) << "call " << i;
}

TEST(advert_timers, interstitials_every_45_s_and_the_box_at_180_then_every_120_s) {
  ad_world a(0.1);
  a.load({placed("treasure_box", "treasure_box_panel")});
  ASSERT_NE(pellimor::advert_timers::s_instance, nullptr);
  // 305 s takes in the box's second offer at 300 and ends before the seventh interstitial, due at
  // 315.
  auto t = a.times_when_growing(305.0, {interstitial_requests, [] { return count("treasure_box"); }});
  expect_times(t[0], {45, 90, 135, 180, 225, 270}, 0.1f);
  expect_times(t[1], {180, 300}, 0.1f);
  EXPECT_TRUE(pellimor::advert_timers::s_instance->m_box_panel->active_self()) << "the offer shows the box panel";
  EXPECT_EQ(count("panel_block"), 1) << "asked once, when the timers started";
}

// This scene has the eye panel alone, without the 45 s timer, so the interstitials counted are the
// panel's own: one at 180 and one at 300.
TEST(advert_timers, the_eye_panel_comes_at_180_and_then_every_120_s_with_an_interstitial) {
  ad_world a(0.1);
  a.load({placed("eye", "eye_panel")});
  ASSERT_NE(pellimor::eye_care_panel::s_instance, nullptr);
  engine::log::capture log;
  auto t = a.times_when_growing(305.0, {interstitial_requests});
  expect_times(t[0], {180, 300}, 0.1f);
  EXPECT_TRUE(pellimor::eye_care_panel::s_instance->m_eye_panel->active_self());
  EXPECT_TRUE(log.contains("RepeatEye") && log.contains("ShowEye"));
  pellimor::eye_care_panel::s_instance->hide_eye();
  EXPECT_FALSE(pellimor::eye_care_panel::s_instance->m_eye_panel->active_self());
}

// The first scene carries a plain marker object beside the timers. The marker must go with its
// scene, which shows that the load really replaced it while the timers stayed.
TEST(advert_timers, the_timers_run_on_across_scene_loads) {
  ad_world a(0.1);
  a.load_single("first_scene", {placed("treasure_box", "treasure_box_panel"), {{"name", "first_thing"}}});
  a.step_seconds(30.0);
  a.load_single("another_scene", {{{"name", "another_thing"}}});
  ASSERT_EQ(engine::world::instance().find("/first_thing"), nullptr) << "the first scene went";
  ASSERT_NE(pellimor::advert_timers::s_instance, nullptr) << "kept across the load";
  // Watches from 30 to 50 s. A timer that kept its count fires at 45, 15 s into this window; one
  // restarted by the second load would be due at 75 and be missed.
  auto t = a.times_when_growing(20.0, {interstitial_requests});
  expect_times(t[0], {45}, 0.1f);
}

TEST(advert_timers, with_adverts_off_nothing_is_scheduled_or_shown) {
  ad_world a(0.1);
  a.configure([](engine::ads::ad_settings& s) {
    // The hint prompt's banner does not hang on these three switches, so ads_enabled has to hold
    // it back.
    s.ads_enabled = false;
    s.interstitial.enabled = s.treasure_box.enabled = s.eye.enabled = false;
  });
  a.load({placed("ad_root", "ad_root")});
  // Passes the first due time of each advert: 30 s for the prompt, 45 for the interstitial, 180
  // for the box and the eye panel.
  a.step_seconds(320.0);
  for (const char* c : {"interstitial", "banner", "treasure_box", "rewarded"})
    EXPECT_EQ(mobile_test::calls_starting(c), 0) << c;
  EXPECT_FALSE(engine::ads::control::interstitial_showing());
  EXPECT_TRUE(engine::ads::control::notifications().empty());
  EXPECT_FALSE(pellimor::eye_care_panel::s_instance->m_eye_panel->active_self());
  EXPECT_FALSE(engine::world::instance().find("/ad_root/hint_prompt/panel")->active_self());
}

}  // namespace
