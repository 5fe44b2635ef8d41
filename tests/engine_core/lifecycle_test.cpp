/*
 * Pins down the order in which the engine calls a component's methods, from awake to on_destroy. A
 * recorder component writes "label.method" into a global journal, and the tests step a headless
 * world and compare the journal with the expected sequence. Activation, enabling, parenting,
 * destruction and the ratio of fixed steps to frames are covered in turn. Because the journal is
 * shared, it has to be cleared before each test and again wherever the calls made during set-up
 * would get in the way.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/app/headless_world.hpp"
#include "platform/scene/world.hpp"
#include "recorder.hpp"

using engine::headless_world;
using engine::world;
using test::calls_of;
using test::journal;
using test::recorder;
using V = std::vector<std::string>;

namespace {

struct lifecycle : ::testing::Test {
  headless_world w{{.frame_time = 0.02}};
  void SetUp() override { journal().clear(); }
  // The object is active when the recorder is added, so awake and on_enable are logged before the
  // label is set and do not appear under label.
  recorder* make(const std::string& label, engine::scene_object** out = nullptr) {
    auto& o = w.create(label);
    auto* r = o.add_component<recorder>();
    r->m_label = label;
    if (out) *out = &o;
    return r;
  }
};

TEST_F(lifecycle, first_frame_order) {
  // add_component on an active object wakes it at once (before the label is set, so note "r").
  auto& o = w.create("a");
  o.add_component<recorder>()->m_label = "a";
  w.step();
  EXPECT_EQ(calls_of("r"), (V{"awake", "on_enable"}));
  EXPECT_EQ(calls_of("a"), (V{"start", "fixed_update", "update", "late_update"}));
}

TEST_F(lifecycle, inactive_object_sleeps_until_first_activation) {
  auto& o = w.create("b");
  o.set_active(false);
  // The label is set while the object still sleeps, so awake and on_enable are logged under "b" as
  // well.
  o.add_component<recorder>()->m_label = "b";
  w.step(3);
  EXPECT_TRUE(calls_of("b").empty());
  o.set_active(true);
  w.step();
  EXPECT_EQ(calls_of("b"), (V{"awake", "on_enable", "start", "fixed_update", "update", "late_update"}));
}

TEST_F(lifecycle, deactivate_and_reactivate) {
  engine::scene_object* o = nullptr;
  make("c", &o);
  w.step();
  journal().clear();
  o->set_active(false);
  w.step(2);
  o->set_active(true);
  w.step();
  // awake and start run once only; no updates while inactive.
  EXPECT_EQ(calls_of("c"), (V{"on_disable", "on_enable", "fixed_update", "update", "late_update"}));
}

TEST_F(lifecycle, disabled_component_gets_no_updates_and_starts_when_enabled) {
  auto& o = w.create("d");
  o.set_active(false);
  auto* r = o.add_component<recorder>();
  r->m_label = "d";
  // Disabling does not hold back awake, which follows the object's activation; on_enable and start
  // wait until the component is enabled.
  r->set_enabled(false);
  o.set_active(true);
  w.step(2);
  EXPECT_EQ(calls_of("d"), (V{"awake"}));
  r->set_enabled(true);
  w.step();
  EXPECT_EQ(calls_of("d"), (V{"awake", "on_enable", "start", "fixed_update", "update", "late_update"}));
}

TEST_F(lifecycle, parent_deactivation_reaches_children) {
  engine::scene_object* parent = nullptr;
  engine::scene_object* child = nullptr;
  make("p", &parent);
  make("k", &child);
  child->transform().set_parent(&parent->transform());
  w.step();
  journal().clear();
  parent->set_active(false);
  EXPECT_FALSE(child->active_in_hierarchy());
  // The child's own flag is untouched; only the state worked out through its parents changes.
  EXPECT_TRUE(child->active_self());
  // No step lies between the deactivation and this check, so the calls are made at once, the
  // parent's before the child's.
  EXPECT_EQ(journal(), (V{"p.on_disable", "k.on_disable"}));
}

TEST_F(lifecycle, destruction_is_deferred_to_the_end_of_the_frame) {
  engine::scene_object* o = nullptr;
  auto* r = make("e", &o);
  w.step();
  journal().clear();
  struct destroyer : engine::component {
    engine::scene_object* victim = nullptr;
    void update() override {
      if (victim) {
        engine::destroy(*victim);
        // Forgetting the victim keeps a later update from destroying it again through a dangling
        // pointer.
        victim = nullptr;
      }
    }
  };
  // Created before the victim's object in hierarchy order: the victim still updates this frame.
  auto& killer = w.create("killer");
  // Going first matters: the victim's update and late_update then come after the destroy call and
  // prove that it is deferred.
  killer.transform().set_as_first_sibling();
  killer.add_component<destroyer>()->victim = o;
  (void)r;
  w.step();
  EXPECT_EQ(calls_of("e"), (V{"fixed_update", "update", "late_update", "on_disable", "on_destroy"}));
  EXPECT_EQ(world::instance().find("/e"), nullptr);
}

TEST(lifecycle_clock, fixed_steps_follow_the_clock) {
  // 0.05 s frames with a 0.02 s step: 2, 3, 2, 3 ... steps, 5 per 0.1 s.
  headless_world slow{{.frame_time = 0.05}};
  journal().clear();
  auto& o = slow.create("f");
  o.add_component<recorder>()->m_label = "f";
  // Four frames of 0.05 s make 0.2 s, which is ten steps of 0.02 s.
  slow.step(4);
  int fixed = 0;
  for (auto& c : calls_of("f")) fixed += c == "fixed_update";
  EXPECT_EQ(fixed, 10);
}

TEST_F(lifecycle, start_comes_after_every_awake_of_the_scene) {
  nlohmann::json doc = {{"objects", nlohmann::json::array({
      {{"name", "one"}, {"components", {{{"type", "test_recorder"}, {"m_label", "one"}}}}},
      {{"name", "two"}, {"components", {{{"type", "test_recorder"}, {"m_label", "two"}}}}},
  })}};
  // The labels come with the scene data and are in place before awake, so that call is logged
  // under "one" and "two".
  w.load_scene_json(doc);
  w.step();
  auto starts_and_awakes = V{};
  for (auto& e : journal())
    if (e.find(".awake") != std::string::npos || e.find(".start") != std::string::npos) starts_and_awakes.push_back(e);
  EXPECT_EQ(starts_and_awakes, (V{"one.awake", "two.awake", "one.start", "two.start"}));
}

}  // namespace
