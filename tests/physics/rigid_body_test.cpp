/*
 * Checks how rigid bodies move: falling, forces by mode, kinematic motion, compound bodies, and
 * resting on a mesh. Bodies are made through the fixture, driven by setters or forces and advanced
 * by w.step in steps of 0.02 s, and then body and transform are compared, since the two must
 * agree. Some changes take effect at once and others only in the next step, and several tests pin
 * down which. The last test runs a whole scene twice to show that the motion is repeatable.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "physics_scene.hpp"
#include "platform/physics/physics.hpp"
#include "tube_mesh.hpp"

using engine::force_mode;
using engine::vec3;

namespace {

// The expected values come from free fall over one second: a drop of 9.81 / 2 = 4.905 and a speed
// of 9.81.
struct fall_case {
  const char* name;
  bool kinematic;
  bool gravity;
  float expect_y;  // after one second, from 10
  float expect_vy;
};

class falling : public test::physics_scene, public ::testing::WithParamInterface<fall_case> {};

TEST_P(falling, only_dynamic_bodies_with_gravity_fall) {
  const auto& c = GetParam();
  auto& o = ball("b", {0, 10, 0}, 0.5f, c.kinematic);
  body(o).set_use_gravity(c.gravity);
  // 50 steps of 0.02 s make one second. The tolerance of 0.15 leaves room for the difference
  // between stepped motion and the exact formula.
  w.step(50);
  EXPECT_NEAR(o.transform().position().y, c.expect_y, 0.15f);
  EXPECT_NEAR(body(o).position().y, o.transform().position().y, 1e-5f);
  EXPECT_NEAR(body(o).velocity().y, c.expect_vy, 0.2f);
  EXPECT_NEAR(o.transform().position().x, 0.0f, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(bodies, falling,
                         ::testing::Values(fall_case{"dynamic", false, true, 10.0f - 4.905f, -9.81f},
                                           fall_case{"kinematic", true, true, 10.0f, 0.0f},
                                           fall_case{"weightless", false, false, 10.0f, 0.0f}),
                         [](const auto& i) { return std::string(i.param.name); });

struct force_case {
  const char* name;
  force_mode mode;
  float mass;
  float expect_vx;  // after ten steps of (1, 0, 0), or one call for the instant modes
  bool every_step;
};

class forces : public test::physics_scene, public ::testing::WithParamInterface<force_case> {};

TEST_P(forces, modes_scale_by_mass_or_not) {
  const auto& c = GetParam();
  auto& o = ball("b", {0, 0, 0}, 0.5f);
  auto& rb = body(o);
  rb.set_use_gravity(false);
  rb.set_mass(c.mass);
  w.step();
  if (c.every_step) {
    // Ten steps last 0.2 s. An acceleration of 1 gives 0.2 whatever the mass, while a force of 1
    // on a mass of 50 gives 0.2 / 50 = 0.004. These modes act for one step, so the call is
    // repeated before each.
    for (int i = 0; i < 10; ++i) {
      rb.add_force({1, 0, 0}, c.mode);
      w.step();
    }
  } else {
    rb.add_force({3, 0, 0}, c.mode);
    // The velocity is read before any step, so velocity_change and impulse must not wait for one.
    EXPECT_NEAR(rb.velocity().x, c.expect_vx, 1e-4f) << "instant modes act at once";
    w.step();
  }
  EXPECT_NEAR(rb.velocity().x, c.expect_vx, 1e-4f);
}

// The instant modes get a push of 3. As a velocity change it gives 3 at either mass, and as an
// impulse it is divided by the mass: 3 / 0.1 = 30 and 3 / 50 = 0.06.
INSTANTIATE_TEST_SUITE_P(modes, forces,
                         ::testing::Values(force_case{"velocity_change_light", force_mode::velocity_change, 0.1f, 3.0f, false},
                                           force_case{"velocity_change_heavy", force_mode::velocity_change, 50.0f, 3.0f, false},
                                           force_case{"impulse_light", force_mode::impulse, 0.1f, 30.0f, false},
                                           force_case{"impulse_heavy", force_mode::impulse, 50.0f, 0.06f, false},
                                           force_case{"acceleration_heavy", force_mode::acceleration, 50.0f, 0.2f, true},
                                           force_case{"force_heavy", force_mode::force, 50.0f, 0.004f, true}),
                         [](const auto& i) { return std::string(i.param.name); });

class rigid_body_test : public test::physics_scene {};

TEST_F(rigid_body_test, kinematic_set_position_moves_without_velocity_and_stays) {
  auto& o = ball("k", {0, 0, 0}, 0.5f, true);
  w.step();
  // set_position is a teleport: the transform follows without a step, and no velocity is derived
  // from the jump, so nothing drifts in the 20 steps after it.
  body(o).set_position({1, 2, 3});
  EXPECT_EQ(o.transform().position(), vec3(1, 2, 3)) << "the object follows at once";
  w.step(20);
  EXPECT_EQ(body(o).position(), vec3(1, 2, 3));
  EXPECT_NEAR(glm::length(body(o).velocity()), 0.0f, 1e-6f);
}

TEST_F(rigid_body_test, move_position_arrives_after_the_step_with_a_velocity) {
  auto& o = ball("k", {0, 0, 0}, 0.5f, true);
  w.step();
  body(o).move_position({0.1f, 0, 0});
  // Unlike set_position, move_position only sets a target, and the object stays where it is until
  // the step carries it there.
  EXPECT_EQ(o.transform().position(), vec3(0, 0, 0));
  w.step();
  EXPECT_NEAR(o.transform().position().x, 0.1f, 1e-6f);
  // The velocity is the distance over the step time, 0.1 / 0.02 = 5.
  EXPECT_NEAR(body(o).velocity().x, 0.1f / 0.02f, 1e-3f) << "what it pushes gets that speed";
}

TEST_F(rigid_body_test, kinematic_push_moves_a_dynamic_ball) {
  auto& pusher = box("pusher", {-1, 0, 0}, {1, 1, 1});
  pusher.add_component<engine::rigid_body>()->set_is_kinematic(true);
  auto& b = ball("b", {0.2f, 0, 0}, 0.25f);
  body(b).set_use_gravity(false);
  w.step();
  // 20 moves of 0.05 carry the pusher 1 unit. Its face ends at 0.5, so a ball of radius 0.25 has
  // to be at about 0.75 or beyond, and the check at 0.7 allows a little overlap.
  for (int i = 0; i < 20; ++i) {
    body(pusher).move_position(body(pusher).position() + vec3(0.05f, 0, 0));
    w.step();
  }
  // The pusher's face went from -0.5 to 0.5; the ball stays ahead of it.
  EXPECT_GT(b.transform().position().x, 0.7f);
}

TEST_F(rigid_body_test, freeze_rotation_ignores_torque) {
  auto& o = ball("b", {0, 0, 0}, 0.5f);
  body(o).set_use_gravity(false);
  body(o).set_freeze_rotation(true);
  w.step();
  // This torque would set the spin to 5 at once if rotation were free, so a zero after the step
  // shows that the freeze discards it. The same call after unfreezing does give 5, without a step.
  body(o).add_torque({0, 5, 0}, force_mode::velocity_change);
  w.step();
  EXPECT_EQ(body(o).angular_velocity(), vec3(0.0f));
  body(o).set_freeze_rotation(false);
  w.step();
  body(o).add_torque({0, 5, 0}, force_mode::velocity_change);
  EXPECT_NEAR(body(o).angular_velocity().y, 5.0f, 1e-4f);
}

TEST_F(rigid_body_test, child_colliders_make_one_body) {
  box("floor", {0, -0.5f, 0}, {10, 1, 10});
  auto& parent = w.create("parent");
  parent.transform().set_position({0, 5, 0});
  auto* rb = parent.add_component<engine::rigid_body>();
  auto& child = box("child", {0, 4, 0}, {1, 1, 1});
  // The child keeps its world position when it is parented, which leaves it 1 below the parent.
  child.transform().set_parent(&parent.transform());
  // Parenting alone ties the collider to the parent's body, before any step has run.
  EXPECT_EQ(child.get_component<engine::box_collider>()->attached_rigid_body(), rb);
  w.step(150);
  // The child box rests on the floor; the parent keeps its offset above it.
  EXPECT_NEAR(child.transform().position().y, 0.5f, 0.06f);
  // The child's centre rests half its height above the floor, at 0.5, and the parent's offset of 1
  // puts it at 1.5. The 3 s of steps are ample for the 3.5 fall.
  EXPECT_NEAR(parent.transform().position().y, 1.5f, 0.06f);
}

TEST_F(rigid_body_test, moving_the_transform_moves_the_body) {
  auto& o = ball("b", {0, 0, 0}, 0.5f);
  body(o).set_use_gravity(false);
  w.step();
  o.transform().set_position({4, 0, 0});
  // The body reports the new place before a step has run, and the step that follows must not pull
  // the object back to the old one.
  EXPECT_NEAR(body(o).position().x, 4.0f, 1e-6f);
  w.step();
  EXPECT_NEAR(o.transform().position().x, 4.0f, 1e-6f);
}

TEST_F(rigid_body_test, deactivated_body_leaves_the_world_and_comes_back_still) {
  auto& o = ball("b", {0, 0, 5}, 0.5f);
  body(o).set_use_gravity(false);
  body(o).set_velocity({1, 0, 0});
  w.step();
  EXPECT_TRUE(engine::physics::raycast({0, 0, 0}, {0, 0, 1}, 10.0f, engine::physics::all_layers));
  o.set_active(false);
  // No step separates this query from the deactivation, so the collider has to leave the queries
  // immediately.
  EXPECT_FALSE(engine::physics::raycast({0, 0, 0}, {0, 0, 1}, 10.0f, engine::physics::all_layers));
  w.step(5);
  o.set_active(true);
  w.step();
  // The velocity of 1 from before is not restored on activation. The ball had drifted only about
  // 0.02, so the ray below still meets it.
  EXPECT_EQ(body(o).velocity(), vec3(0.0f));
  EXPECT_TRUE(engine::physics::raycast({0, 0, 0}, {0, 0, 1}, 10.0f, engine::physics::all_layers));
}

struct tube_case {
  const char* name;
  bool kinematic_owner;
};

class tube_drop : public test::physics_scene, public ::testing::WithParamInterface<tube_case> {};

// The drop is run against a bare static mesh and against one owned by a kinematic body, and the
// ball has to settle the same way in both.
TEST_P(tube_drop, ball_settles_on_the_wall) {
  tube("colon", 2.0f, 10.0f, GetParam().kinematic_owner);
  auto& b = ball("ball", {0, 0, 0}, 0.25f);
  // Some drag, as debris has: a ball without any rocks in the crease for a long time.
  body(b).set_drag(0.2f);
  body(b).set_angular_drag(2.0f);
  // 250 steps give the ball 5 s to fall and for the drag to damp its rocking.
  w.step(250);
  const vec3 p = b.transform().position();
  // The bottom is the crease between two of the 24 sides; the ball sits in it.
  const float expect = (2.0f * std::cos(3.14159265f / 24.0f) - 0.25f) / std::cos(3.14159265f / 24.0f);
  // At rest the ball's centre is 0.25 from both sides that meet in the crease. The sides lie 1.983
  // from the axis and tilt by 7.5°, so the depth is (1.983 - 0.25) / 0.9914 ≈ 1.748.
  EXPECT_NEAR(p.y, -expect, 0.03f);
  EXPECT_NEAR(p.x, 0.0f, 0.02f);
  EXPECT_NEAR(p.z, 0.0f, 0.02f);
  EXPECT_LT(glm::length(body(b).velocity()), 0.02f);
}

INSTANTIATE_TEST_SUITE_P(owners, tube_drop,
                         ::testing::Values(tube_case{"static_mesh", false}, tube_case{"kinematic_body", true}),
                         [](const auto& i) { return std::string(i.param.name); });

// The same inputs give the same motion, bit for bit.
std::vector<vec3> drop_run() {
  // Each run builds a world of its own and ends it on return, so the second run starts from the
  // same state as the first.
  engine::headless_world w({.frame_time = 0.02});
  auto mesh = test::make_tube(2.0f, 10.0f, 24, 21);
  w.create("colon").add_component<engine::mesh_collider>()->set_mesh(mesh.vertices, mesh.triangles);
  std::vector<engine::scene_object*> balls;
  for (int i = 0; i < 8; ++i) {
    auto& o = w.create("b" + std::to_string(i));
    // The x positions cycle through -0.3, 0 and 0.3 while z runs from -4 to 3. Neighbours are at
    // least 1 apart, more than the diameter of 0.4, so no two balls overlap at the start.
    o.transform().set_position({0.3f * static_cast<float>(i % 3) - 0.3f, 0.5f, static_cast<float>(i) - 4.0f});
    o.add_component<engine::sphere_collider>()->set_radius(0.2f);
    auto* rb = o.add_component<engine::rigid_body>();
    // Only the odd balls get a sideways push, which gives the run a mix of motions to compare.
    rb->set_velocity({0.5f * static_cast<float>(i % 2), 0, 0});
    balls.push_back(&o);
  }
  w.step(60);
  std::vector<vec3> out;
  for (auto* o : balls) out.push_back(o->transform().position());
  return out;
}

// The vectors are compared with exact equality and no tolerance, so any difference in the order or
// rounding of the simulation that reaches a position fails the test.
TEST(physics_determinism, same_inputs_same_positions) { EXPECT_EQ(drop_run(), drop_run()); }

}  // namespace
