#pragma once
// Scrolls a texture of its renderer's own material copy over time (running water on a wall
// that animates nothing else, a moving sheen).
//
// Scene: {"type": "texture_scroller", "m_property": "_WaterTex", "m_speed": [0, 0.3]}
#include <string>

#include "platform/core/math.hpp"
#include "platform/scene/component.hpp"

namespace engine {

class texture_scroller : public component {
 public:
  std::string m_property = "_MainTex";
  vec2 m_speed{0.0f, 0.3f};

  void start() override;
  void update() override;

 private:
  int m_id = -1;
  vec2 m_start{0.0f};
};

}  // namespace engine
