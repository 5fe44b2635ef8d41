#pragma once
// The consulting room's lights by appointment: Monday's morning strip light, the small hours of
// Wednesday, and Friday the 13th at midnight with the strip light stuttering. Set in the scene:
// the lights, their intensity for each level index, the ambient light, and how often each
// level's first light fails for a moment.
#include <vector>

#include "platform/core/math.hpp"
#include "platform/scene/component.hpp"

namespace engine {
class light;
class render_settings;
}

namespace pellimor {

class intro_room_mood : public engine::component {
 public:
  std::vector<engine::light*> m_lights;
  std::vector<std::vector<float>> m_intensities;  // [level index][light]
  std::vector<float> m_flicker;                   // failures per second, by level index
  engine::render_settings* m_settings = nullptr;
  std::vector<engine::color> m_ambient;  // by level index

  void start() override;
  void update() override;

 private:
  // Each light's intensity for this level, set on start; a flicker dims the first one from it.
  std::vector<float> m_base;
  // This level's entry of m_flicker; 0: the lights hold steady.
  float m_flicker_rate = 0.0f;
  // Game time (s) a failure of the first light lasts until; no new one starts before it.
  float m_dark_until = -1.0f;
};

}  // namespace pellimor
