/*
 * Builds the boxes, balls and tubes that the physics tests place in the fixture's world. A box
 * carries only a collider and stays static unless the caller adds a body, a ball always has a
 * body, and a tube has one on request.
 */
#include "physics_scene.hpp"

#include "tube_mesh.hpp"

namespace test {

using engine::vec3;

engine::scene_object& physics_scene::box(const std::string& name, vec3 pos, vec3 size, int layer, bool trigger) {
  auto& o = w.create(name);
  o.set_layer(layer);
  o.transform().set_position(pos);
  auto* c = o.add_component<engine::box_collider>();
  c->set_size(size);
  c->set_is_trigger(trigger);
  return o;
}

engine::scene_object& physics_scene::ball(const std::string& name, vec3 pos, float radius, bool kinematic, int layer) {
  auto& o = w.create(name);
  o.set_layer(layer);
  o.transform().set_position(pos);
  o.add_component<engine::sphere_collider>()->set_radius(radius);
  o.add_component<engine::rigid_body>()->set_is_kinematic(kinematic);
  return o;
}

engine::scene_object& physics_scene::tube(const std::string& name, float radius, float length, bool kinematic_body) {
  auto& o = w.create(name);
  // Layer 3 is the project's "colon" layer, so masks and collision rules treat the tube as the
  // colon wall.
  o.set_layer(3);
  auto mesh = make_tube(radius, length, 24, 21);
  o.add_component<engine::mesh_collider>()->set_mesh(mesh.vertices, mesh.triangles);
  if (kinematic_body) o.add_component<engine::rigid_body>()->set_is_kinematic(true);
  return o;
}

}  // namespace test
