#pragma once
// A headless world stepping one physics step per frame, with builders for the usual bodies.
#include <gtest/gtest.h>

#include "platform/app/headless_world.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/mesh_collider.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/scene/scene_object.hpp"

namespace test {

class physics_scene : public ::testing::Test {
 protected:
  engine::headless_world w{{.frame_time = 0.02}};

  engine::scene_object& box(const std::string& name, engine::vec3 pos, engine::vec3 size, int layer = 0,
                            bool trigger = false);
  // A sphere with a rigid body; kinematic or dynamic.
  engine::scene_object& ball(const std::string& name, engine::vec3 pos, float radius, bool kinematic = false,
                             int layer = 0);
  engine::scene_object& tube(const std::string& name, float radius, float length, bool kinematic_body);
  engine::rigid_body& body(engine::scene_object& o) { return *o.get_component<engine::rigid_body>(); }
};

}  // namespace test
