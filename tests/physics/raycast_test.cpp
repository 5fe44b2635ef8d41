/*
 * Tests the physics queries (ray, sphere cast and overlap) against small scenes built by the
 * physics_scene fixture. A test places its colliders, steps the world once so that the queries see
 * them, and then compares hits with distances worked out by hand from the boxes' faces. A collider
 * moved later needs another step or sync_transforms before it is asked about again. Layer masks,
 * trigger volumes, child colliders and mesh triangles each have tests of their own.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "physics_scene.hpp"
#include "platform/physics/physics.hpp"
#include "tube_mesh.hpp"

namespace physics = engine::physics;
using engine::raycast_hit;
using engine::vec3;

namespace {

// Bits 0, 3 and 11: 1 + 8 + 2048 = 2057.
constexpr std::uint32_t scan_mask = 2057;  // the layers "default" (0), "colon" (3) and "obstruction" (11)

struct mask_case {
  const char* name;
  int layer;
  std::uint32_t mask;
  float length;
  bool hit;
};

// The fixture supplies the world and the builders; WithParamInterface adds the parameter without
// bringing in a second ::testing::Test base.
class ray_masks : public test::physics_scene, public ::testing::WithParamInterface<mask_case> {};

TEST_P(ray_masks, hit_only_layers_in_the_mask_within_the_length) {
  const auto& c = GetParam();
  box("target", {0, 0, 5}, {1, 1, 1}, c.layer);
  w.step();
  raycast_hit hit;
  // Asserted, because the fields of hit are read below only when the ray was meant to hit and did.
  ASSERT_EQ(physics::raycast({0, 0, 0}, {0, 0, 1}, c.length, c.mask, hit), c.hit);
  if (c.hit) {
    // The box is 1 deep and centred at z = 5, so its near face is at 4.5. That is why a length of
    // 4.49 misses and 4.51 hits.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);
    EXPECT_EQ(hit.collider->game_object().name(), "target");
    // The box was built without a rigid body, so there is none to report.
    EXPECT_EQ(hit.rigidbody, nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(layers, ray_masks,
                         ::testing::Values(mask_case{"default_in_scan_mask", 0, scan_mask, 5.5f, true},
                                           mask_case{"colon_in_scan_mask", 3, scan_mask, 5.5f, true},
                                           mask_case{"obstruction_in_scan_mask", 11, scan_mask, 5.5f, true},
                                           mask_case{"camera_not_in_scan_mask", 8, scan_mask, 5.5f, false},
                                           mask_case{"tutorial_trigger_layer_not_in_scan_mask", 10, scan_mask, 5.5f, false},
                                           mask_case{"ignore_raycast_not_in_scan_mask", 2, scan_mask, 5.5f, false},
                                           mask_case{"colon_only_mask_hits_colon", 3, 8u, 5.5f, true},
                                           mask_case{"colon_only_mask_skips_default", 0, 8u, 5.5f, false},
                                           mask_case{"too_short", 0, scan_mask, 4.49f, false},
                                           mask_case{"just_long_enough", 0, scan_mask, 4.51f, true}),
                         [](const auto& i) { return std::string(i.param.name); });

struct bad_ray {
  const char* name;
  vec3 direction;
  float length;
};

class degenerate_rays : public test::physics_scene, public ::testing::WithParamInterface<bad_ray> {};

// The ray starts at z = 3, between the two boxes. A proper ray along z would hit "ahead" after
// 1.5, so an empty answer comes from the bad input and not from an empty scene.
TEST_P(degenerate_rays, hit_nothing) {
  box("around", {0, 0, 0}, {4, 4, 4});
  box("ahead", {0, 0, 5}, {1, 1, 1});
  w.step();
  raycast_hit hit;
  EXPECT_FALSE(physics::raycast({0, 0, 3}, GetParam().direction, GetParam().length, physics::all_layers, hit));
  EXPECT_TRUE(physics::raycast_all({0, 0, 3}, GetParam().direction, GetParam().length).empty());
}

// A length of -3 taken as a ray backwards would reach z = 0 and cross the face of "around" at z =
// 2, so it too must count as no ray.
INSTANTIATE_TEST_SUITE_P(rays, degenerate_rays,
                         ::testing::Values(bad_ray{"zero_direction", {0, 0, 0}, 10.0f},
                                           bad_ray{"zero_length", {0, 0, 1}, 0.0f},
                                           bad_ray{"negative_length", {0, 0, 1}, -3.0f},
                                           bad_ray{"nan_direction", {NAN, 0, 1}, 10.0f}),
                         [](const auto& i) { return std::string(i.param.name); });

class raycast_test : public test::physics_scene {};

TEST_F(raycast_test, a_nearer_collider_outside_the_mask_does_not_hide_the_farther_one) {
  box("camera_body", {0, 0, 3}, {1, 1, 1}, 8);
  box("wall", {0, 0, 6}, {1, 1, 1}, 3);
  w.step();
  raycast_hit hit;
  // The direction has length 2 on purpose: the distance must still come out as 5.5, the gap to the
  // wall's near face, and not be scaled by the direction.
  ASSERT_TRUE(physics::raycast({0, 0, 0}, {0, 0, 2}, 10.0f, scan_mask, hit));
  EXPECT_EQ(hit.collider->game_object().name(), "wall");
  EXPECT_NEAR(hit.distance, 5.5f, 1e-4f);
  // With the mask open both boxes are returned, nearest first: 2.5, then 5.5.
  auto all = physics::raycast_all({0, 0, 0}, {0, 0, 1}, 10.0f, physics::all_layers);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider->game_object().name(), "camera_body");
  EXPECT_EQ(all[1].collider->game_object().name(), "wall");
}

// The same ray is cast twice over the same scene; just the last argument, which lets triggers in,
// changes the answer from the wall to the nearer volume.
TEST_F(raycast_test, triggers_are_skipped_unless_asked_for) {
  box("volume", {0, 0, 3}, {1, 1, 1}, 0, true);
  box("wall", {0, 0, 6}, {1, 1, 1});
  w.step();
  raycast_hit hit;
  ASSERT_TRUE(physics::raycast({0, 0, 0}, {0, 0, 1}, 10.0f, physics::all_layers, hit));
  EXPECT_EQ(hit.collider->game_object().name(), "wall");
  ASSERT_TRUE(physics::raycast({0, 0, 0}, {0, 0, 1}, 10.0f, physics::all_layers, hit, true));
  EXPECT_EQ(hit.collider->game_object().name(), "volume");
}

TEST_F(raycast_test, a_child_collider_reports_itself_and_its_body) {
  auto& thing = w.create("thing");
  auto* rb = thing.add_component<engine::rigid_body>();
  // Kinematic, so gravity does not move the parts during the steps.
  rb->set_is_kinematic(true);
  auto& part = box("part", {0, 0, 5}, {1, 1, 1});
  part.transform().set_parent(&thing.transform());
  // A second part on the same body, spanning y from 2.5 to 3.5 and so clear of the ray; the hit
  // must name the part that was struck.
  box("other_part", {0, 3, 5}, {1, 1, 1}).transform().set_parent(&thing.transform());
  w.step();
  raycast_hit hit;
  ASSERT_TRUE(physics::raycast({0, 0, 0}, {0, 0, 1}, 10.0f, physics::all_layers, hit));
  EXPECT_EQ(hit.collider, part.get_component<engine::box_collider>());
  EXPECT_EQ(hit.rigidbody, rb);
  // The hit's transform is that of the body's object, not of the child carrying the collider.
  EXPECT_EQ(hit.transform(), &thing.transform());
  // Moving the body's object carries its colliders along.
  thing.transform().set_position({10, 0, 0});
  w.step();
  EXPECT_FALSE(physics::raycast({0, 0, 0}, {0, 0, 1}, 10.0f, physics::all_layers));
  EXPECT_TRUE(physics::raycast({10, 0, 0}, {0, 0, 1}, 10.0f, physics::all_layers));
}

// No step follows the move: sync_transforms alone must carry the new position over to the queries.
TEST_F(raycast_test, moving_a_static_collider_moves_it_for_queries) {
  auto& wall = box("wall", {0, 0, 5}, {1, 1, 1});
  w.step();
  wall.transform().set_position({10, 0, 5});
  physics::sync_transforms();
  EXPECT_FALSE(physics::raycast({0, 0, 0}, {0, 0, 1}, 10.0f));
  EXPECT_TRUE(physics::raycast({10, 0, 0}, {0, 0, 1}, 10.0f));
}

// Casts from the tube's axis outwards, so the rays meet the wall from inside.
TEST_F(raycast_test, mesh_hit_names_the_triangle_and_its_barycentric_point) {
  auto mesh = test::make_tube(2.0f, 10.0f, 24, 21);
  auto& colon = w.create("colon");
  colon.set_layer(3);
  auto* mc = colon.add_component<engine::mesh_collider>();
  mc->set_mesh(mesh.vertices, mesh.triangles);
  w.step();
  for (vec3 dir : {vec3(1, 0.3f, 0.2f), vec3(-0.2f, -1, 0.7f), vec3(0.1f, 0.9f, -0.3f)}) {
    raycast_hit hit;
    // The directions are not unit vectors; the length of 5.5 is still measured in world units.
    ASSERT_TRUE(physics::raycast({0, 0, 0}, dir, 5.5f, scan_mask, hit));
    ASSERT_GE(hit.triangle_index, 0);
    auto tri = mc->triangle(hit.triangle_index);
    // Weights x, y and z belong to the triangle's first, second and third vertex. The object
    // stands unmoved at the origin, so mesh coordinates can be compared with the world point
    // directly.
    vec3 rebuilt = hit.barycentric.x * mesh.vertices[tri[0]] + hit.barycentric.y * mesh.vertices[tri[1]] +
                   hit.barycentric.z * mesh.vertices[tri[2]];
    EXPECT_NEAR(glm::length(rebuilt - hit.point), 0.0f, 1e-4f);
    EXPECT_NEAR(hit.barycentric.x + hit.barycentric.y + hit.barycentric.z, 1.0f, 1e-5f);
    // The small negative allowance covers a hit on a triangle's edge, where a weight may round to
    // just below zero.
    for (int k = 0; k < 3; ++k) EXPECT_GE(hit.barycentric[k], -1e-4f);
    EXPECT_LT(glm::dot(hit.normal, dir), 0.0f) << "the normal faces the ray";
    // Holds because the ray starts at the origin.
    EXPECT_NEAR(hit.distance, glm::length(hit.point), 1e-4f);
    const float radial = std::hypot(hit.point.x, hit.point.y);
    // The wall is made of 24 flat sides, which come closer to the axis in their middle than at
    // their corners: 2 cos(pi/24) is about 1.983, against 2 at the corners.
    EXPECT_GT(radial, 2.0f * std::cos(3.14159265f / 24.0f) - 1e-3f);
    EXPECT_LT(radial, 2.0f + 1e-3f);
  }
}

TEST_F(raycast_test, sphere_cast_and_overlap_find_what_is_there) {
  // Spans x from 0.35 to 0.85, so a ray along x = 0 passes it by 0.35 while a sphere of radius 0.5
  // does not.
  box("near", {0.6f, 0, 5}, {0.5f, 0.5f, 0.5f});
  box("far", {0, 0, 9}, {1, 1, 1});
  // Stands nearer and just as close to the axis, so the sphere would touch it first if the mask
  // did not leave layer 8 out.
  box("other_layer", {-0.6f, 0, 3}, {0.5f, 0.5f, 0.5f}, 8);
  w.step();
  raycast_hit hit;
  // A thin ray passes beside "near"; a fat sphere touches it.
  EXPECT_EQ(physics::raycast({0, 0, 0}, {0, 0, 1}, 20.0f, scan_mask, hit), true);
  EXPECT_EQ(hit.collider->game_object().name(), "far");
  ASSERT_TRUE(physics::sphere_cast({0, 0, 0}, 0.5f, {0, 0, 1}, 20.0f, scan_mask, hit));
  EXPECT_EQ(hit.collider->game_object().name(), "near");
  // The sphere touches the box's edge at x = 0.35, z = 4.75. Its centre is then sqrt(0.25 -
  // 0.1225), about 0.357, short of that edge, so the distance is about 4.393.
  EXPECT_NEAR(hit.distance, 4.75f - std::sqrt(0.25f - 0.35f * 0.35f), 0.05f);
  // Without a mask the overlap looks at each layer; the other two boxes are simply out of reach,
  // ending at z = 3.25 and starting at 8.5.
  auto found = physics::overlap_sphere({0, 0, 5}, 0.5f);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0]->game_object().name(), "near");
  // Same place asked twice: with the scan mask the layer 8 box is left out, without it the box is
  // found.
  EXPECT_TRUE(physics::overlap_sphere({0, 0, 3}, 0.5f, scan_mask).empty());
  EXPECT_EQ(physics::overlap_sphere({0, 0, 3}, 0.5f).size(), 1u);
}

}  // namespace
