// The 30-second hint prompt: banner and interstitial each cycle, the panel where the SDK
// granted it, and the tip paid by a rewarded video, all through taps on the real templates.
#include <algorithm>

#include <gtest/gtest.h>

#include "ad_world.hpp"
#include "mobile/advert_timers.hpp"
#include "mobile/hint_prompt.hpp"
#include "platform/ads/ads.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/button.hpp"
#include "platform/ui/text.hpp"

namespace {

using engine::ads::control::count;

// Canvas units from the centre. OK and cancel mirror each other, and close sits midway on the same
// line, so a tap meant for one cannot land on another that replaces it.
const engine::vec2 c_ok{130, -118};
const engine::vec2 c_cancel{-130, -118};
const engine::vec2 c_close{0, -118};
// 50 units in from the right edge (512) and 46 down from the top (288).
const engine::vec2 c_interstitial_close{462, 242};

class hint_prompt : public ::testing::Test {
 protected:
  // Frames of 1/60 s keep a three-frame tap down to 0.05 s, small beside the 0.1 s margins used
  // around the 30 s mark.
  mobile_test::ad_world a{1.0 / 60.0};
  pellimor::hint_prompt* prompt = nullptr;

  // Only the prompt's own adverts: the other timers are off.
  void start(bool panel_granted) {
    a.configure([panel_granted](engine::ads::ad_settings& s) {
      s.hint_panel = panel_granted;
      s.interstitial.enabled = s.treasure_box.enabled = s.eye.enabled = false;
    });
    a.load({mobile_test::placed("ad_root", "ad_root")});
    a.step();
    prompt = engine::world::instance().find("/ad_root/hint_prompt")->get_component<pellimor::hint_prompt>();
    ASSERT_NE(prompt, nullptr);
  }
  // Looks at the parents too, so a button on a hidden panel counts as not shown.
  bool shown(engine::ui::button* b) const { return b->game_object().active_in_hierarchy(); }
  bool panel() const { return prompt->m_panel->active_self(); }
  std::string text() const { return prompt->m_text->get_text(); }
  // A failed assertion here ends just this helper; the calling test carries on with the failure
  // recorded.
  void close_interstitial() {
    // The overlay's close button appears after 3 s, so an earlier tap would be swallowed.
    a.step_seconds(3.0);
    a.tap(c_interstitial_close);
    ASSERT_FALSE(engine::ads::control::interstitial_showing());
  }
};

TEST_F(hint_prompt, without_the_panel_one_banner_and_interstitial_and_then_no_more_prompts) {
  start(false);
  EXPECT_FALSE(pellimor::advert_timers::s_instance->m_panel_allowed);
  // Stops just short of 30 s; the next 0.2 s crosses the mark.
  a.step_seconds(29.9);
  EXPECT_EQ(count("banner"), 0);
  a.step_seconds(0.2);
  EXPECT_EQ(count("banner"), 1);
  EXPECT_EQ(count("interstitial"), 1);
  EXPECT_TRUE(prompt->m_is_shown);
  EXPECT_FALSE(panel());
  close_interstitial();
  // Long enough for six more 30 s counts, yet the totals stay at one.
  a.step_seconds(200.0);
  EXPECT_EQ(count("banner"), 1);
  EXPECT_EQ(count("interstitial"), 1);
}

TEST_F(hint_prompt, a_watched_video_gives_a_tip_only_after_its_countdown) {
  start(true);
  EXPECT_TRUE(pellimor::advert_timers::s_instance->m_panel_allowed) << "the SDK answered the panel-block request";
  a.step_seconds(30.1);
  ASSERT_TRUE(panel());
  EXPECT_EQ(text(), "是否查看游戏提示");
  EXPECT_TRUE(shown(prompt->m_ok_button) && shown(prompt->m_cancel_button));
  EXPECT_FALSE(shown(prompt->m_close_button));
  a.tap(c_ok);
  EXPECT_FALSE(engine::ads::control::rewarded_showing()) << "the interstitial over the panel takes the tap";
  close_interstitial();
  a.tap(c_ok);
  ASSERT_TRUE(engine::ads::control::rewarded_showing());
  EXPECT_EQ(count("rewarded " + prompt->m_tip_reward->m_event_id), 1);
  // Even with the tap's three frames this is about 4.85 s, under the 5 s the video needs. The
  // following 0.3 s takes it past.
  a.step_seconds(4.8);
  EXPECT_EQ(text(), "是否查看游戏提示");
  EXPECT_FALSE(shown(prompt->m_close_button));
  a.step_seconds(0.3);
  // The tip only has to be one of the list, so the test does not depend on which one is picked.
  EXPECT_NE(std::find(prompt->m_tips.begin(), prompt->m_tips.end(), text()), prompt->m_tips.end()) << text();
  EXPECT_TRUE(shown(prompt->m_close_button));
  EXPECT_FALSE(shown(prompt->m_ok_button) || shown(prompt->m_cancel_button));
  a.tap(c_close);
  EXPECT_FALSE(panel());
  EXPECT_FALSE(prompt->m_is_shown);
  a.step_seconds(30.1);
  EXPECT_TRUE(panel()) << "the next prompt, 30 s after the close";
  EXPECT_EQ(count("banner"), 2);
}

// Closing the video must drop the reward and leave the question up, so that cancel can still be
// tapped.
TEST_F(hint_prompt, a_video_closed_early_gives_nothing_and_cancel_starts_the_count_again) {
  start(true);
  a.step_seconds(30.1);
  close_interstitial();
  a.tap(c_ok);
  a.step_seconds(2.0);
  engine::ads::control::close_rewarded_video();
  // 2 s watched plus these 6 s would pass the 5 s countdown if it were still running after the
  // close.
  a.step_seconds(6.0);
  EXPECT_EQ(text(), "是否查看游戏提示");
  EXPECT_EQ(count("reward " + prompt->m_tip_reward->m_event_id), 0);
  a.tap(c_cancel);
  EXPECT_FALSE(panel());
  // About 11 s have gone since the prompt appeared, so a count running from then would fire some
  // 19 s after the cancel. Still one banner at 29 s shows that the count starts at the cancel.
  a.step_seconds(29.0);
  EXPECT_EQ(count("banner"), 1);
  a.step_seconds(1.5);
  EXPECT_EQ(count("banner"), 2);
  EXPECT_TRUE(panel());
}

}  // namespace
