#pragma once
// The end of the tubby man's bowel in miniature: the catalogues, a camera, a floor or a colon
// tube, and the creature made from its template with its gib set as a scene would set it.
#include <string>

#include <nlohmann/json.hpp>

#include "platform/app/headless_world.hpp"
#include "platform/core/math.hpp"

namespace engine {
class scene_object;
}

namespace pellimor {
class thing;
class tubby_end;
}  // namespace pellimor

namespace test {

struct tubby_level {
  static constexpr double c_step = 0.02;  // one physics step per frame

  engine::headless_world world;
  explicit tubby_level(bool rendering = false, int width = 640, int height = 360);

  engine::scene_object& make_json(const nlohmann::json& object);
  engine::scene_object& make(const std::string& tpl, const engine::vec3& pos = engine::vec3(0.0f),
                             const engine::quat& rot = engine::math::identity);
  // A static floor on the colon layer, its top at y = 0.
  engine::scene_object& floor();
  // The creature at pos, facing along face, with a tubby gib dropped in front of it.
  pellimor::tubby_end& creature(const engine::vec3& pos, const engine::vec3& face);

  void step(int frames = 1) { world.step(frames); }
  // What the cutter does to the creature in one frame: drain, hurt, burst when drained.
  // True when it burst.
  bool cut(pellimor::thing& th);
};

}  // namespace test
