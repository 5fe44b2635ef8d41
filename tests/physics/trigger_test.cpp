/*
 * Drives a mover through or into a trigger volume and compares the exact list of enter and exit
 * events that each side logged. Most tests call build() first, since the logs and objects are null
 * until then, and advance() next to bring the mover into the gate or past it. The logs keep
 * growing within a test, so each expectation lists the whole history. The later tests end an
 * overlap in different ways, such as deactivation, destruction, scene unload or a layer change,
 * and pin down which side is told.
 */
#include <gtest/gtest.h>

#include "physics_scene.hpp"
#include "platform/physics/physics.hpp"
#include "platform/scene/world.hpp"
#include "trigger_log.hpp"

using engine::vec3;
using V = std::vector<std::string>;

namespace {

constexpr int camera_layer = 8;
constexpr int trigger_layer = 10;

class triggers : public test::physics_scene {
 protected:
  // A gate volume on the trigger layer and a mover that will pass through it along x.
  test::trigger_log* gate_log = nullptr;
  test::trigger_log* mover_log = nullptr;
  engine::scene_object* gate = nullptr;
  engine::scene_object* mover = nullptr;

  // The mover starts at x = -3, outside the gate, so no event is due until it moves. A dynamic
  // mover has gravity off to stay on the x axis.
  void build(int mover_layer, bool dynamic_mover) {
    gate = &box("gate", {0, 0, 0}, {2, 2, 2}, trigger_layer, true);
    gate_log = gate->add_component<test::trigger_log>();
    mover = &ball("mover", {-3, 0, 0}, 0.25f, !dynamic_mover, mover_layer);
    mover_log = mover->add_component<test::trigger_log>();
    if (dynamic_mover) {
      body(*mover).set_use_gravity(false);
      body(*mover).set_velocity({25, 0, 0});  // half a unit per step, like a kinematic push
    }
  }
  // A kinematic mover is shifted before each step so that the step sees its new place, while a
  // dynamic one is carried by its velocity. Six steps put it at x = 0, the gate's centre, and
  // fourteen at x = 4, beyond it.
  void advance(int steps) {
    for (int i = 0; i < steps; ++i) {
      if (body(*mover).is_kinematic()) mover->transform().translate({0.5f, 0, 0}, engine::space::world);
      w.step();
    }
  }
};

struct pass_case {
  const char* name;
  int layer;
  bool dynamic;
  bool reported;
};

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one the fixture already has.
class pass_through : public triggers, public ::testing::WithParamInterface<pass_case> {};

TEST_P(pass_through, enter_and_exit_once_each_for_layers_the_matrix_lets_in) {
  const auto& c = GetParam();
  build(c.layer, c.dynamic);
  advance(14);
  const V gate_expect = c.reported ? V{"enter mover", "exit mover"} : V{};
  const V mover_expect = c.reported ? V{"enter gate", "exit gate"} : V{};
  EXPECT_EQ(gate_log->events, gate_expect);
  EXPECT_EQ(mover_log->events, mover_expect);
  EXPECT_GT(mover->transform().position().x, 2.0f) << "a trigger stops nothing";
}

INSTANTIATE_TEST_SUITE_P(layers, pass_through,
                         ::testing::Values(pass_case{"camera_kinematic", camera_layer, false, true},
                                           pass_case{"camera_dynamic", camera_layer, true, true},
                                           pass_case{"default_layer", 0, false, false},
                                           pass_case{"colon_layer", 3, false, false},
                                           pass_case{"obstruction_layer", 11, true, false}),
                         [](const auto& i) { return std::string(i.param.name); });

// Layer 0 is silent in the default_layer case above, so the events here come from letting the pair
// through with ignore_layer_collision(..., false).
TEST_F(triggers, every_layer_reports_when_the_matrix_allows_it) {
  engine::physics::ignore_layer_collision(0, trigger_layer, false);
  build(0, false);
  advance(14);
  EXPECT_EQ(gate_log->events, (V{"enter mover", "exit mover"}));
}

// The rock overlaps the gate from the start, but neither has a rigid body, so three steps report
// nothing. Giving the rock a kinematic body is enough to make the same overlap an enter. The mover
// is never advanced and stays out of it.
TEST_F(triggers, static_things_do_not_trigger_each_other) {
  build(camera_layer, false);
  auto& rock = box("rock", {0, 0.5f, 0}, {0.5f, 0.5f, 0.5f}, camera_layer);
  w.step(3);
  EXPECT_TRUE(gate_log->events.empty());
  rock.add_component<engine::rigid_body>()->set_is_kinematic(true);
  w.step(2);
  EXPECT_EQ(gate_log->events, (V{"enter rock"}));
}

TEST_F(triggers, deactivating_the_mover_inside_fires_exit_and_reactivating_enters_again) {
  build(camera_layer, false);
  advance(6);
  ASSERT_EQ(gate_log->events, (V{"enter mover"}));
  // The exit is sent from inside set_active, so it is checked before another step. The steps that
  // follow must not send it a second time.
  mover->set_active(false);
  EXPECT_EQ(gate_log->events, (V{"enter mover", "exit mover"})) << "at once, not at the next step";
  EXPECT_EQ(mover_log->events, (V{"enter gate"})) << "the side leaving is not told";
  w.step(3);
  EXPECT_EQ(gate_log->events.size(), 2u);
  // The mover is still at x = 0, so the overlap counts as new and both sides get an enter.
  mover->set_active(true);
  w.step(2);
  EXPECT_EQ(gate_log->events, (V{"enter mover", "exit mover", "enter mover"}));
  EXPECT_EQ(mover_log->events, (V{"enter gate", "enter gate"}));
}

TEST_F(triggers, disabling_the_trigger_collider_tells_the_mover) {
  build(camera_layer, false);
  advance(6);
  // The roles are swapped here: the gate is the side leaving, so only the mover's log gains an
  // exit.
  gate->get_component<engine::box_collider>()->set_enabled(false);
  EXPECT_EQ(mover_log->events, (V{"enter gate", "exit gate"}));
  EXPECT_EQ(gate_log->events, (V{"enter mover"}));
}

TEST_F(triggers, destroying_the_mover_inside_fires_exit) {
  build(camera_layer, false);
  advance(6);
  engine::destroy(*mover);
  // The exit is checked after a step, unlike with deactivation. Only gate_log is read from here
  // on, because mover_log belongs to the destroyed object.
  w.step();
  EXPECT_EQ(gate_log->events, (V{"enter mover", "exit mover"}));
  w.step(3);
  EXPECT_EQ(gate_log->events.size(), 2u);
}

TEST_F(triggers, objects_unloaded_with_their_scene_leave_without_exits) {
  build(camera_layer, false);
  advance(6);
  auto& level = engine::world::instance().create_scene("level", -1);
  auto& guest = engine::world::instance().create_object("guest", &level);
  guest.set_layer(camera_layer);
  guest.add_component<engine::sphere_collider>()->set_radius(0.2f);
  guest.add_component<engine::rigid_body>()->set_is_kinematic(true);
  w.step(2);
  EXPECT_EQ(gate_log->events, (V{"enter mover", "enter guest"}));
  // Unloading differs from destroying a single object: the gate hears no exit for the guest,
  // neither at once nor in later steps. The mover stays inside, so it adds no events either.
  engine::world::instance().unload_scene(level);
  EXPECT_EQ(gate_log->events, (V{"enter mover", "enter guest"}));
  w.step(2);
  EXPECT_EQ(gate_log->events, (V{"enter mover", "enter guest"}));
}

TEST_F(triggers, a_trigger_that_switches_itself_off_on_entry_fires_once) {
  build(camera_layer, false);
  // The gate goes inactive inside its own enter callback, while the step is still handing out
  // events. The pair's remaining enter for the mover must then be dropped.
  gate_log->deactivate_on_enter = true;
  advance(14);
  EXPECT_EQ(gate_log->events, (V{"enter mover"}));
  EXPECT_FALSE(gate->active_self());
  EXPECT_TRUE(mover_log->events.empty()) << "the gate went before the mover heard of it";
  // Back through the spent gate: nothing.
  for (int i = 0; i < 14; ++i) {
    // advance() moves only towards +x, so the way back from x = 4 to -3 is stepped by hand.
    mover->transform().translate({-0.5f, 0, 0}, engine::space::world);
    w.step();
  }
  EXPECT_EQ(gate_log->events.size(), 1u);
}

TEST_F(triggers, a_trigger_moved_to_a_layer_the_mover_does_not_reach_is_spent) {
  build(camera_layer, false);
  advance(6);
  gate->set_layer(2);  // as a sound trigger does once it has played
  // The layer change is picked up by the next step, which ends the overlap with an exit. Moving on
  // from x = 0 to -7 then adds nothing.
  w.step();
  EXPECT_EQ(gate_log->events, (V{"enter mover", "exit mover"}));
  for (int i = 0; i < 14; ++i) {
    mover->transform().translate({-0.5f, 0, 0}, engine::space::world);
    w.step();
  }
  EXPECT_EQ(gate_log->events.size(), 2u);
}

TEST_F(triggers, events_reach_the_body_object_of_a_child_trigger) {
  auto& fish = w.create("fish");
  fish.set_layer(trigger_layer);
  fish.add_component<engine::rigid_body>()->set_is_kinematic(true);
  auto* fish_log = fish.add_component<test::trigger_log>();
  auto& volume = box("volume", {0, 0, 0}, {2, 2, 2}, trigger_layer, true);
  // The volume has no body of its own, so its events go to the parent that carries the rigid body,
  // where the log sits. This test builds its own objects and leaves the fixture's pointers null.
  volume.transform().set_parent(&fish.transform());
  auto& cam = ball("camera", {0, 0, 0}, 0.25f, false, camera_layer);
  body(cam).set_use_gravity(false);
  w.step(2);
  EXPECT_EQ(fish_log->events, (V{"enter camera"}));
}

}  // namespace
