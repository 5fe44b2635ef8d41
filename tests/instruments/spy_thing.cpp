/*
 * Builds a kinematic box of the given kind in a test level from a JSON description, then attaches
 * the spy component that counts the calls made on it.
 */
#include "spy_thing.hpp"

#include "frame/kinds.hpp"
#include "platform/physics/physics.hpp"
#include "platform/scene/scene_object.hpp"

namespace test {

spy_thing& make_spy(instrument_level& level, const std::string& kind, const engine::vec3& pos) {
  auto& o = level.make_json({{"name", kind + "_spy"},
                             {"position", {pos.x, pos.y, pos.z}},
                             {"components",
                              {{{"type", "rigid_body"}, {"m_mass", 1.0}, {"m_is_kinematic", true}},
                               {{"type", "box_collider"}, {"m_size", {0.2, 0.2, 0.2}}},
                               {{"type", "mesh_renderer"}, {"m_mesh", {{"generator", "box"}, {"size", {0.2, 0.2, 0.2}}}}}}}});
  // kind serves twice: it prefixes the object's name and picks the thing_type the spy is built
  // with.
  auto* spy = o.add_component<spy_thing>(pellimor::kind_named(kind));
  engine::physics::sync_transforms();
  return *spy;
}

}  // namespace test
