// The tap-to-open treasure box on its panel, tapped through the event system as a finger would.
#include <gtest/gtest.h>

#include "ad_world.hpp"
#include "mobile/advert_timers.hpp"
#include "mobile/treasure_box.hpp"
#include "platform/ads/ads.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/slider.hpp"

namespace {

using engine::ads::control::count;

class treasure_box_panel : public ::testing::Test {
 protected:
  // At 1/60 s a frame, three taps take 0.15 s, quick enough to outrun the slider's drain.
  mobile_test::ad_world a{1.0 / 60.0};
  pellimor::treasure_box* box = nullptr;
  const engine::vec2 c_box{0, 34};  // the chest on its card, canvas units

  void SetUp() override {
    a.load({mobile_test::placed("treasure_box", "treasure_box_panel")});
    a.step();
    ASSERT_NE(pellimor::advert_timers::s_instance, nullptr);
    // Calling the handler directly saves the 180 s wait for the first offer.
    pellimor::advert_timers::s_instance->show_box_handler();  // as the SDK's offer does
    a.step();
    box = pellimor::advert_timers::s_instance->m_box_panel->get_component<pellimor::treasure_box>();
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->game_object().active_self());
  }
};

// With a maximum of 4, half is 2: the second tap ends just short of it because of the drain, and
// the third goes past and opens the box.
TEST_F(treasure_box_panel, three_quick_taps_open_a_box_of_4_and_ask_for_its_video_once) {
  EXPECT_FLOAT_EQ(box->m_slider->m_max_value, 4.0f);
  a.tap(c_box);
  a.tap(c_box);
  EXPECT_TRUE(box->game_object().active_self()) << "two taps minus the drain stay under half";
  a.tap(c_box);
  EXPECT_TRUE(box->m_is_finished);
  EXPECT_FALSE(box->game_object().active_self());
  // The recorded call is the word, a space and the identifier, so with an empty identifier the
  // trailing space is part of the text to match.
  EXPECT_EQ(count("rewarded "), 1) << "the box's video carries the empty identifier";
  EXPECT_TRUE(engine::ads::control::rewarded_showing());
  a.tap(c_box);  // the panel is gone: nothing more is asked
  // Counts requests under whatever identifier, so a second video asked for under another one would
  // be noticed too.
  EXPECT_EQ(mobile_test::calls_starting("rewarded"), 1);
  a.step_seconds(5.1);
  EXPECT_EQ(count("reward "), 1);
  EXPECT_EQ(engine::ads::control::notifications(), (std::vector<std::string>{"SDK：宝箱奖励已发放"}));
}

// The drain works on an empty box as well, so the value has to stop at 0 and not run up a debt
// that later taps must pay off.
TEST_F(treasure_box_panel, without_quick_taps_the_box_stays_shut_and_never_below_empty) {
  a.step_seconds(10.0);
  EXPECT_FLOAT_EQ(box->m_slider->value(), 0.0f);
  // Six taps are twice the number that opens the box when they come quickly.
  for (int i = 0; i < 6; ++i) {
    a.tap(c_box);
    a.step_seconds(1.0);  // a tap a second drains away before the next
  }
  EXPECT_TRUE(box->game_object().active_self());
  EXPECT_FALSE(box->m_is_finished);
  EXPECT_FLOAT_EQ(box->m_slider->value(), 0.0f);
  EXPECT_EQ(mobile_test::calls_starting("rewarded"), 0);
}

// Opening leaves the box finished and hidden; showing it through the same handler must clear both
// the flag and the slider, or the second offer could not be played.
TEST_F(treasure_box_panel, shown_again_it_starts_empty) {
  a.tap(c_box);
  a.tap(c_box);
  a.tap(c_box);
  ASSERT_FALSE(box->game_object().active_self());
  pellimor::advert_timers::s_instance->show_box_handler();
  a.step();
  EXPECT_FALSE(box->m_is_finished);
  EXPECT_FLOAT_EQ(box->m_slider->value(), 0.0f);
}

}  // namespace
