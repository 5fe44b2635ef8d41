#pragma once
// Development scenes only: after m_delay seconds shows what normally waits for the player's
// instruments (things blown up with their splats, loose splats, spawned blood fountains,
// water and burn marks on the wall), so that the
// wall's effects can be looked at and screenshotted without playing.
#include <vector>

#include "platform/core/math.hpp"
#include "platform/scene/component.hpp"

namespace engine {
class scene_object;
}

namespace pellimor {

class blood_fountain_instancer;
class thing;

class colon_showcase : public engine::component {
 public:
  float m_delay = 0.6f;
  std::vector<thing*> m_explode;  // blown up where they stand, as under the cutter
  std::vector<engine::scene_object*> m_splats;  // activated, as when their thing explodes
  std::vector<blood_fountain_instancer*> m_instancers;  // shown, as when the monster bites
  std::vector<engine::vec3> m_water_points;  // flusher stamps, radius 1.5
  std::vector<engine::vec3> m_burn_points;  // laser scorches, radius 1.25

  void update() override;

 private:
  bool m_done = false;
  float m_timer = 0.0f;
};

}  // namespace pellimor
