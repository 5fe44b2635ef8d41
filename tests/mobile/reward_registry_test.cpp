// The reward-event registry: registration with the SDK's message receiver, replacement under
// one identifier, the fixed identifier of post_reward, and the coloured log lines.
#include <gtest/gtest.h>

#include "ad_world.hpp"
#include "mobile/reward_registry.hpp"
#include "platform/ads/ads.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/world.hpp"

namespace {

using engine::ads::control::calls;

class reward_registry : public ::testing::Test {
 protected:
  mobile_test::ad_world a;
  // An empty scene, so no advert template is there to create the registry before a test does.
  void SetUp() override { a.load({}); }
};

// The first lookup must come before the first call of instance(), since that call creates the
// object.
TEST_F(reward_registry, the_registry_is_one_persistent_object_made_on_first_use) {
  EXPECT_EQ(engine::world::instance().find("/AdEventManager"), nullptr);
  auto& m = pellimor::reward_registry::instance();
  EXPECT_EQ(&pellimor::reward_registry::instance(), &m);
  ASSERT_NE(engine::world::instance().find("/AdEventManager"), nullptr);
  EXPECT_TRUE(m.game_object().owner_scene() == &engine::world::instance().persistent_scene());
  // First among the root objects of the persistent scene.
  EXPECT_EQ(m.transform().sibling_index(), 0);
}

// Replacement runs in a fixed order: the old event is unregistered before the new one is
// registered, so the SDK never holds two receivers for "42".
TEST_F(reward_registry, a_second_event_under_an_identifier_replaces_the_first) {
  int first = 0, second = 0;
  engine::ads::control::clear_calls();
  engine::log::capture log;
  auto& m = pellimor::reward_registry::instance();
  m.register_event(std::make_shared<pellimor::reward_event>("42", [&] { ++first; }));
  m.register_event(std::make_shared<pellimor::reward_event>("42", [&] { ++second; }));
  EXPECT_EQ(calls(), (std::vector<std::string>{"register 42 ok", "unregister 42 ok", "register 42 ok"}));
  // Colours are RGBA hex: cyan marks a registration, magenta an unregistration, and the nested
  // green the successful outcome.
  EXPECT_TRUE(log.contains("<color=#00FFFFFF>event:42 register <color=#00FF00FF>success</color></color>"));
  EXPECT_TRUE(log.contains("<color=#FF00FFFF>event:42 unregister <color=#00FF00FF>success</color></color>"));
  // Stands in for the SDK announcing the reward, with no video or countdown.
  engine::ads::control::report("42");
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(m.events.size(), 1u);
}

// Follows one event through its life: acquire registers it, post shows the video, the countdown
// pays, and release cuts the link to the SDK.
TEST_F(reward_registry, a_watched_video_runs_the_callback_and_a_released_event_gets_nothing) {
  int paid = 0;
  auto e = pellimor::reward_registry::acquire_event([&] { ++paid; });
  // 32 hex digits and 4 hyphens.
  EXPECT_EQ(e->m_event_id.size(), 36u) << "a GUID: " << e->m_event_id;
  EXPECT_NE(pellimor::reward_registry::acquire_event({})->m_event_id, e->m_event_id);
  e->post();
  // 98 frames of 0.05 s; the four frames after that bring the clock to 5.1 s, past the 5 s
  // countdown.
  a.step_seconds(4.9);
  EXPECT_EQ(paid, 0) << "not before the countdown ends";
  a.step_seconds(0.2);
  EXPECT_EQ(paid, 1);
  pellimor::reward_registry::release_event(*e);
  EXPECT_FALSE(engine::ads::control::is_registered(e->m_event_id));
  // A late report for a released identifier must not pay again, so the total stays at 1.
  engine::ads::control::report(e->m_event_id);
  EXPECT_EQ(paid, 1);
  engine::ads::control::clear_calls();
  pellimor::reward_registry::release_event("never-registered");
  EXPECT_TRUE(calls().empty()) << "unknown identifiers are ignored silently";
}

// The empty callback has to be turned away before instance() is reached, otherwise the last check
// would find the registry object.
TEST_F(reward_registry, post_reward_without_a_callback_does_nothing) {
  engine::ads::control::clear_calls();
  pellimor::reward_registry::post_reward({});
  // Longer than the 5 s countdown, so a video started by mistake would have had time to pay.
  a.step_seconds(6.0);
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(engine::world::instance().find("/AdEventManager"), nullptr);
}

TEST_F(reward_registry, post_reward_uses_one_fixed_identifier) {
  int paid = 0;
  pellimor::reward_registry::post_reward([&] { ++paid; });
  pellimor::reward_registry::post_reward([&] { paid += 10; });  // replaces the first; its video is ignored
  EXPECT_EQ(std::string(pellimor::reward_registry::c_post_reward_id).size(), 13u);
  // The second request arrives while the first video is still up, so one video is recorded. It
  // pays the callback registered last, giving 10 and not 1 or 11.
  EXPECT_EQ(engine::ads::control::count(std::string("rewarded ") + pellimor::reward_registry::c_post_reward_id), 1);
  a.step_seconds(5.1);
  EXPECT_EQ(paid, 10);
}

TEST_F(reward_registry, a_failed_registration_is_logged_in_red_and_never_pays) {
  // Has to be set before acquire_event, which does the registering.
  engine::ads::control::set_registration_fails(true);
  engine::log::capture log;
  int paid = 0;
  auto e = pellimor::reward_registry::acquire_event([&] { ++paid; });
  EXPECT_TRUE(log.contains("register <color=#FF0000FF>failure</color>"));
  // The video is still asked for; what is missing is a receiver for its reward, so nothing is paid
  // when the time is up.
  e->post();
  a.step_seconds(5.1);
  EXPECT_EQ(paid, 0);
}

// The identifiers can still be read through e1 and e2 after the registry has emptied its own map.
TEST_F(reward_registry, disabling_the_registry_unregisters_everything) {
  auto e1 = pellimor::reward_registry::acquire_event([] {});
  auto e2 = pellimor::reward_registry::acquire_event([] {});
  auto& m = pellimor::reward_registry::instance();
  m.set_enabled(false);
  EXPECT_TRUE(m.events.empty());
  EXPECT_FALSE(engine::ads::control::is_registered(e1->m_event_id));
  EXPECT_FALSE(engine::ads::control::is_registered(e2->m_event_id));
}

}  // namespace
