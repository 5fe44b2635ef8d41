#pragma once
// A bowel in miniature for the instruments: the catalogues, the HUD pieces the instruments
// talk to, the endoscope camera at the origin carrying the five instruments and their aiming
// point, a straight colon tube along z (radius 1.5) and a level controller that never runs (for
// the wait state the scanner sets). A driver calls the chosen instrument's per-frame update
// after its own slide, as the level controller would; the fire button is the touch flag.
#include <string>

#include <nlohmann/json.hpp>

#include "platform/app/headless_world.hpp"
#include "platform/core/math.hpp"

namespace engine {
class scene_object;
}

namespace pellimor {
class colon;
class instrument;
class level_controller;
class thing;
}  // namespace pellimor

namespace test {

class instrument_level {
 public:
  engine::headless_world world;
  pellimor::colon* wall = nullptr;
  pellimor::level_controller* lc = nullptr;

  explicit instrument_level(double frame_time = 0.02);
  ~instrument_level();

  // Brings the instrument in from an empty hand and waits until it is ready; from then on the
  // driver runs its per-frame update.
  void take_up(int instrument_id);
  // Points the endoscope at a world point (it stays at its position).
  void aim_at(const engine::vec3& point);
  void aim_along(const engine::vec3& direction);
  // Moves the endoscope's body (where the aiming ray starts).
  void move_camera(const engine::vec3& position);
  void fire(bool down);
  // A tap of the primary pointer: down at the start of the next frame, up at the one after.
  void tap();
  void step(int frames = 1) { world.step(frames); }
  float dt() const { return static_cast<float>(world.frame_time()); }

  // A thing from its template ("things/polyp"), or built here with a box collider.
  pellimor::thing& make(const std::string& tpl, const engine::vec3& pos,
                        const engine::quat& rot = engine::math::identity);
  engine::scene_object& make_json(const nlohmann::json& object);
  // Where the floor of the tube is below (x, z): y = -1.5 at x = 0.
  static engine::vec3 floor(float x, float z);
  // The colon's tint at the vertex nearest to a point.
  engine::color wall_colour_near(const engine::vec3& p) const;

  int m_driven = 0;

 private:
  int m_tap_phase = 0;  // 1: goes down next frame, 2: goes up next frame
};

}  // namespace test
