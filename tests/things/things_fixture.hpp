#pragma once
// A level in miniature for the things' tests: the catalogues, a camera, and on request a floor
// or a colon tube, with helpers to make things from their templates.
#include <string>

#include <nlohmann/json.hpp>

#include "platform/app/headless_world.hpp"
#include "platform/core/math.hpp"

namespace engine {
class scene_object;
}

namespace pellimor {
class thing;
}

namespace test {

struct things_level {
  // One physics step per frame.
  static constexpr double c_step = 0.02;

  engine::headless_world world;
  explicit things_level(bool rendering = false);

  // A camera at the origin looking along +z ("/3d_camera").
  engine::scene_object& camera();
  // A static floor on the colon layer, its top at y = 0.
  engine::scene_object& floor();
  // A straight colon tube along z through the origin (radius 1.5, from z = -10 to 10).
  engine::scene_object& colon_tube();
  // A level controller whose first run never comes, for its ailment list.
  engine::scene_object& level_controller();

  // A copy of a template ("things/coin", "polyp_gib_0").
  engine::scene_object& make(const std::string& tpl, const engine::vec3& pos = engine::vec3(0.0f),
                             const engine::quat& rot = engine::math::identity);
  pellimor::thing& make_thing(const std::string& tpl, const engine::vec3& pos = engine::vec3(0.0f),
                              const engine::quat& rot = engine::math::identity);
  engine::scene_object& make_json(const nlohmann::json& object);

  void step(int frames = 1) { world.step(frames); }
};

}  // namespace test
