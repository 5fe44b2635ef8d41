// The layer's small helpers: colour and size tags, the scene-tree helpers, and the SDK's
// settings read from the command line.
#include <gtest/gtest.h>

#include "ad_world.hpp"
#include "mobile/ad_helpers.hpp"
#include "mobile/scene_tree_helpers.hpp"
#include "platform/ads/ad_settings.hpp"
#include "platform/app/launch_options.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/world.hpp"

namespace {

// An empty component type that the test scene never carries, so finding one on an object proves
// the lookup added it.
struct probe : engine::component {};

struct colour_case {
  engine::color c;
  const char* hex;
};

// A channel is held to 0..1, multiplied by 255 and cut to a whole number. So 0.999 gives 254.7 and
// FE, not FF, and 0.05 gives 12.75 and 0C. Small values keep their leading zero, which holds the
// tag at eight digits.
TEST(ad_event_utils, set_color_writes_eight_upper_case_hex_digits_of_truncated_channels) {
  const colour_case cases[] = {
      {{0, 1, 1, 1}, "00FFFFFF"},
      {{1, 0.5f, 0, 1}, "FF7F00FF"},         // 127.5 truncates to 7F
      {{0.1f, 0.2f, 0.3f, 0.4f}, "19334C66"},  // 25.5, 51, 76.5, 102
      {{0.999f, 0.05f, 0.0039f, 0}, "FE0C0000"},
      {{2, -1, 0.5f, 1}, "FF007FFF"},  // out of range: held to 00..FF
  };
  for (const auto& k : cases)
    EXPECT_EQ(pellimor::ad_helpers::set_color("x", k.c), std::string("<color=#") + k.hex + ">x</color>") << k.hex;
  EXPECT_EQ(pellimor::ad_helpers::set_size("提示", 24), "<size=24>提示</size>");
  engine::log::capture log;
  // The value passes through unchanged, so the call can be wrapped around an expression.
  EXPECT_EQ(pellimor::ad_helpers::log_value(42), 42);
  EXPECT_TRUE(log.contains("42"));
}

// The tree is p with children a and b, where a holds deep and b holds a second a. The repeated
// name shows which match a search by name prefers.
TEST(vireo_extension, children_lookups_and_vector_texts) {
  mobile_test::ad_world a;
  a.load({{{"name", "p"},
           {"children",
            {{{"name", "a"}, {"children", {{{"name", "deep"}}}}}, {{"name", "b"}, {"children", {{{"name", "a"}}}}}}}}});
  auto& p = engine::world::instance().find("/p")->transform();
  EXPECT_EQ(pellimor::scene_tree_helpers::children(p).size(), 2u);
  EXPECT_EQ(pellimor::scene_tree_helpers::child_objects(p)[1]->name(), "b");
  std::vector<std::string> all;
  for (auto* t : pellimor::scene_tree_helpers::descendants(p)) all.push_back(t->game_object().name());
  // The walk is depth first with a parent before its children, so deep comes before b. The root is
  // left out, which is also why p is not its own descendant.
  EXPECT_EQ(all, (std::vector<std::string>{"a", "deep", "b", "a"}));
  EXPECT_TRUE(pellimor::scene_tree_helpers::has_descendant(p, "deep"));
  EXPECT_FALSE(pellimor::scene_tree_helpers::has_descendant(p, "p"));
  EXPECT_EQ(pellimor::scene_tree_helpers::find_descendant(p, "a"), p.find("a")) << "the direct child first";
  EXPECT_EQ(pellimor::scene_tree_helpers::find_descendant(p, "deep"), p.find("a/deep"));
  EXPECT_EQ(pellimor::scene_tree_helpers::find_descendant(p, "nothing"), nullptr);
  // The typed lookup adds the component if the match lacks it, so it can change the scene. A
  // second call returns the same one, and a name without a match gives null and adds nothing.
  auto* added = pellimor::scene_tree_helpers::find_descendant<probe>(p, "deep");
  ASSERT_NE(added, nullptr) << "the match gets the component";
  EXPECT_EQ(pellimor::scene_tree_helpers::find_descendant<probe>(p, "deep"), added) << "and keeps the one it has";
  EXPECT_EQ(pellimor::scene_tree_helpers::find_descendant<probe>(p, "nothing"), nullptr);
  EXPECT_EQ(pellimor::scene_tree_helpers::to_text(engine::vec2(1.5f, -2.0f)), "x : 1.5  y : -2");
  EXPECT_EQ(pellimor::scene_tree_helpers::to_text(engine::vec3(0.0f, 0.25f, 3.0f)), "x : 0  y : 0.25  z : 3");
}

// Options are handled one by one: a bad value adds a single entry to problems and leaves its own
// setting alone, while the others still apply. A timer reads as first delay, then interval, so
// 10,20 means 10 and then 20; off disables it.
TEST(ad_settings, launch_options_override_the_build_settings) {
  engine::launch_options o;
  o.extra = {{"--ad-channel", "Honor"}, {"--ad-box-timer", "10,20"}, {"--ad-eye-timer", "off"},
             {"--ad-interstitial-timer", "soon"}, {"--ad-hint-interval", "12"}, {"--ad-no-hint-panel", ""}};
  std::vector<std::string> problems;
  auto s = engine::ads::settings_for_launch(o, problems);
  // The given name is kept for display, while the store channel becomes one shared with another
  // name and a flag tells the two apart.
  EXPECT_EQ(s.store_channel, engine::ads::channel::huawei);
  EXPECT_TRUE(s.honor);
  EXPECT_EQ(s.channel_name, "Honor");
  EXPECT_TRUE(s.treasure_box.enabled);
  EXPECT_FLOAT_EQ(s.treasure_box.first, 10.0f);
  EXPECT_FLOAT_EQ(s.treasure_box.repeat, 20.0f);
  EXPECT_FALSE(s.eye.enabled);
  EXPECT_FLOAT_EQ(s.interstitial.first, 45.0f) << "a malformed value leaves the build setting";
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("--ad-interstitial-timer"), std::string::npos);
  EXPECT_EQ(s.hint_interval, 12);
  EXPECT_FALSE(s.hint_panel);
  EXPECT_TRUE(s.ads_enabled);

  o.extra = {{"--no-ads", ""}};
  // This one switch turns off the ads as a whole and the three timers with them.
  s = engine::ads::settings_for_launch(o, problems);
  EXPECT_FALSE(s.ads_enabled || s.interstitial.enabled || s.treasure_box.enabled || s.eye.enabled);

  engine::ads::ad_timer t;
  EXPECT_FALSE(engine::ads::parse_timer("45,0", t)) << "an interval of zero would fire every frame";
  // A negative first delay is refused even though the interval, 45, is valid.
  EXPECT_FALSE(engine::ads::parse_timer("-1,45", t));
}

}  // namespace
