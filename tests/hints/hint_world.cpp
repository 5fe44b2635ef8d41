/*
 * Builds the JSON objects the hint tests load and finds the live ones afterwards. The builders
 * only return data, which a test gathers into one array and loads; object and probe_to work on the
 * world instance and so need that scene loaded first.
 */
#include "hint_world.hpp"

#include "frame/help_lib.hpp"
#include "frame/physics_layers.hpp"
#include "platform/scene/world.hpp"

namespace hints_test {

// The probe starts at z = -10, clear of volumes placed at 0 or beyond.
nlohmann::json base_objects() {
  return nlohmann::json::array({
      {{"name", "language_strings"}, {"components", {{{"type", "language_strings"}}}}},
      {{"name", "2d_camera"}, {"layer", 5}, {"components", {{{"type", "camera"}, {"m_orthographic", true}}}}},
      {{"name", "probe"},
       {"layer", pellimor::physics_layers::camera()},
       {"position", {0, 0, -10}},
       {"components",
        {{{"type", "rigid_body"}, {"m_is_kinematic", true}, {"m_use_gravity", false}},
         {{"type", "sphere_collider"}, {"m_radius", 0.3}}}}},
  });
}

nlohmann::json placed(const std::string& name, const std::string& file) {
  return {{"name", name}, {"template", "gameobjects/hints/" + file}};
}

nlohmann::json volume(const std::string& name, float z, nlohmann::json components) {
  components.push_back({{"type", "box_collider"}, {"m_is_trigger", true}, {"m_size", {4, 4, 1}}});
  return {{"name", name}, {"layer", pellimor::physics_layers::tutorial_trigger()},
          {"position", {0, 0, z}}, {"components", components}};
}

// The path must name an object in the scene, as the result is dereferenced at once.
engine::scene_object& object(const std::string& path) { return *engine::world::instance().find(path); }

void probe_to(float z) { object("/probe").transform().set_position({0, 0, z}); }

}  // namespace hints_test
