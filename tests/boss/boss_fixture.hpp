#pragma once
// A small stage for the monster's tests: the catalogues, a straight run of rotation waypoints
// along +z, the endoscope (a gameplay camera on the camera layer) at the origin, the monster
// from its template, its path markers and spawners that note when they are shown.
#include <string>
#include <vector>

#include "colon/instancer_base.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/core/math.hpp"

namespace engine {
class scene_object;
}

namespace pellimor {
class funny_5_2;
class funny_5_3;
}  // namespace pellimor

namespace test {

// Remembers every show() in one shared log, by the name of its object.
class spy_instancer : public pellimor::instancer_base {
 public:
  static inline std::vector<std::string> s_log;
  static inline std::vector<float> s_times;
  void show() override;
};

struct boss_stage {
  static constexpr double c_step = 0.02;  // one physics step per frame

  engine::headless_world world;
  engine::scene_object* camera = nullptr;

  boss_stage();
  ~boss_stage();

  // An empty marker at the scene root.
  engine::scene_object& marker(const std::string& name, const engine::vec3& at);
  engine::scene_object& spy(const std::string& name, const engine::vec3& at);
  // A trigger volume across the path at z of the given type and value.
  engine::scene_object& trigger(const std::string& type, float z, int value);
  // The chase: markers "/position_0" at z 5, 1..5 from z 7 to 11, 6..9 from z 14 to 20, the bite
  // spies, and the monster at z 20 looking back down the path.
  pellimor::funny_5_2& chase();
  // The fight: the monster at z 6, "/position_1".."/position_13" every 2 units behind it (13 at
  // z 36), five death worm spawners, and its end gib "/end_gib".
  pellimor::funny_5_3& fight();

  void step(int frames = 1) { world.step(frames); }
  void step_seconds(double s) { world.step_seconds(s); }
};

}  // namespace test
