// The channel buttons: which ones each distribution channel shows, and what a tap opens.
#include <gtest/gtest.h>

#include "ad_world.hpp"
#include "mobile/channel_buttons.hpp"
#include "platform/ads/ads.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"

namespace {

using nlohmann::json;

// The extra pair of braces matters: nlohmann turns a list of string-first pairs into an object, so
// the outer braces make "components" an array holding one object.
json camera_2d() { return {{"name", "2d_camera"}, {"components", {{{"type", "camera"}, {"m_orthographic", true}}}}}; }

// The template as a scene places it, with a call the scene bound to the privacy button.
json channel_buttons_with_a_scene_binding() {
  // The scene's own children are added on top of the placed template, naming "row", "privacy" and
  // "button" again so that the binding lands on the template's button.
  json o = mobile_test::placed("channel_buttons", "channel_buttons");
  o["children"] = {{{"name", "row"},
                    {"children",
                     {{{"name", "privacy"},
                       {"children",
                        {{{"name", "button"},
                          {"components",
                           {{{"type", "button"},
                             {"m_on_click", {{{"target", "/eyes"}, {"method", "ShowEye"}}}}}}}}}}}}}}};
  return o;
}

struct shown_case {
  const char* channel;
  bool privacy, service, more, clean;
};

// One test body runs for each channel row, and the row's channel name is both the setting and the
// text looked for in the log.
class channel_buttons : public ::testing::TestWithParam<shown_case> {};

// The settings have to be changed before load, because the buttons are chosen while the template
// comes up and no frame is stepped afterwards.
TEST_P(channel_buttons, the_channel_picks_the_buttons) {
  const auto c = GetParam();
  mobile_test::ad_world a;
  a.configure([&](engine::ads::ad_settings& s) {
    s.channel_name = c.channel;
    s.store_channel = engine::ads::channel_from_name(c.channel, s.honor);
  });
  // The capture opens before load so that a line logged during loading is caught.
  engine::log::capture log;
  a.load({camera_2d(), mobile_test::placed("channel_buttons", "channel_buttons")});
  // active_self reads the button's own flag, not that of its parents. The result of find is used
  // unchecked, so renaming a button in the template crashes here instead of failing an
  // expectation.
  auto shown = [](const char* name) {
    return engine::world::instance().find(std::string("/channel_buttons/row/") + name)->active_self();
  };
  EXPECT_EQ(shown("privacy"), c.privacy);
  EXPECT_EQ(shown("service"), c.service);
  EXPECT_EQ(shown("more"), c.more);
  EXPECT_EQ(shown("clean"), c.clean);
  // Comparing for equality tests both directions: the message must appear for a channel that maps
  // to other, and must be absent for the rest.
  const bool unsupported = engine::ads::current_channel() == engine::ads::channel::other;
  EXPECT_EQ(log.contains(std::string("不支持自动设置的平台 :") + c.channel), unsupported);
}

INSTANTIATE_TEST_SUITE_P(mobile, channel_buttons,
                         ::testing::Values(shown_case{"huawei", true, false, false, true},
                                           shown_case{"honor", true, false, false, false},
                                           shown_case{"oppo", true, true, true, false},
                                           shown_case{"vivo", true, true, false, false},
                                           shown_case{"xiaomi", true, false, false, false},
                                           // Not set up automatically: the scene's buttons stay.
                                           shown_case{"samsung", true, true, true, true}));

// The whole call list is compared, so an SDK call made through the scene's ShowEye binding would
// show up as an extra entry.
TEST(channel_buttons_taps, a_tap_opens_the_channel_page_and_nothing_the_scene_bound) {
  mobile_test::ad_world a;
  a.load({camera_2d(), {{"name", "eyes"}, {"components", {{{"type", "EyeManager"}}}}}, channel_buttons_with_a_scene_binding()});
  a.step();
  // Drops what loading and the first frame recorded, leaving just the calls caused by the tap.
  engine::ads::control::clear_calls();
  a.tap({-444, -206});  // the privacy button, bottom left
  EXPECT_EQ(engine::ads::control::calls(), (std::vector<std::string>{"privacy", "notify SDK：打开隐私政策"}));
  a.tap({-344, -206});  // customer service (Oppo by default)
  EXPECT_EQ(engine::ads::control::count("service"), 1);
}

TEST(channel_buttons_taps, refresh_runs_the_channel_choice_again) {
  mobile_test::ad_world a;
  a.load({camera_2d(), mobile_test::placed("channel_buttons", "channel_buttons")});
  auto* m = engine::world::instance().find_object_of_type<pellimor::channel_buttons>();
  ASSERT_NE(m, nullptr);
  // With the clean bit alone the privacy button is hidden, the reverse of the default Oppo choice.
  // Refresh must therefore switch both buttons, which shows that it recomputes the mask.
  m->set_mask(pellimor::channel_buttons::c_clean_bit);
  EXPECT_FALSE(m->m_privacy->active_self());
  pellimor::channel_buttons::refresh();
  EXPECT_TRUE(m->m_privacy->active_self());
  EXPECT_FALSE(m->m_clean->active_self());
}

}  // namespace
