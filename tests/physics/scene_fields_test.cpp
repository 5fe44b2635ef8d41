/*
 * Loads three objects from scene JSON and checks that the values reach the live components, first
 * through their getters and then through raycasts. The rays confirm what no getter is asked here:
 * the box's centre offset and the capsule's axis and length. The simulation is stepped before any
 * ray is cast.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "physics_scene.hpp"
#include "platform/physics/capsule_collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/scene/world.hpp"

namespace {

class scene_fields : public test::physics_scene {};

TEST_F(scene_fields, bodies_and_colliders_come_from_scene_files) {
  w.load_scene_json({{"objects",
                      {{{"name", "camera"},
                        {"layer", 8},
                        {"position", {0, 0, 0}},
                        {"components",
                         {{{"type", "rigid_body"}, {"m_mass", 2.0}, {"m_use_gravity", false}, {"m_freeze_rotation", true},
                           {"m_drag", 0.5}},
                          {{"type", "sphere_collider"}, {"m_radius", 0.3}}}}},
                       {{"name", "wall"},
                        {"layer", 3},
                        {"position", {0, 0, 4}},
                        {"components", {{{"type", "box_collider"}, {"m_size", {4, 4, 0.5}}, {"m_center", {0, 0, 1}}}}}},
                       {{"name", "gate"},
                        {"layer", 10},
                        {"components", {{{"type", "capsule_collider"}, {"m_is_trigger", true}, {"m_height", 3.0},
                                         {"m_direction", 0}}}}}}}});
  auto* cam = engine::world::instance().find("/camera");
  auto* rb = cam->get_component<engine::rigid_body>();
  EXPECT_FLOAT_EQ(rb->mass(), 2.0f);
  EXPECT_FALSE(rb->use_gravity());
  EXPECT_TRUE(rb->freeze_rotation());
  EXPECT_FLOAT_EQ(rb->drag(), 0.5f);
  auto* gate = engine::world::instance().find("/gate")->get_component<engine::capsule_collider>();
  EXPECT_TRUE(gate->is_trigger());
  w.step(2);
  engine::raycast_hit hit;
  // The mask 2057 is 1 + 8 + 2048, so it takes in the wall's layer 3 but neither the camera's 8
  // nor the gate's 10, both of which sit at the ray's origin. The near face is at 4 + 1 - 0.5 / 2
  // = 4.75.
  ASSERT_TRUE(engine::physics::raycast({0, 0, 0}, {0, 0, 1}, 10.0f, 2057, hit));
  EXPECT_NEAR(hit.distance, 4.75f, 1e-4f) << "the box sits at its centre offset";
  // All layers count now, and the trigger is hit with the last argument true. The capsule's end is
  // at x = -1.5, ahead of the camera's sphere at -0.3.
  ASSERT_TRUE(engine::physics::raycast({-3, 0, 0}, {1, 0, 0}, 10.0f, engine::physics::all_layers, hit, true));
  EXPECT_NEAR(hit.distance, 1.5f, 1e-3f) << "a capsule along x, 3 long";
}

}  // namespace
