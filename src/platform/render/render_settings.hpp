#pragma once
// A scene's ambient light and distance fog. The most recently enabled one applies; without
// one the scene has a dim grey ambient and no fog.
//
// Scene: {"type": "render_settings", "m_ambient": [0.15, 0.1, 0.1], "m_fog": true,
//         "m_fog_color": [0.05, 0.01, 0.02], "m_fog_start": 2, "m_fog_end": 14}
#include "platform/core/math.hpp"
#include "platform/scene/component.hpp"

namespace engine {

class render_settings : public component {
 public:
  color m_ambient{0.2f, 0.2f, 0.2f, 1.0f};
  bool m_fog = false;
  color m_fog_color{0, 0, 0, 1};
  float m_fog_start = 0.0f;
  float m_fog_end = 30.0f;

  void on_enable() override;
  void on_disable() override;
  ~render_settings() override;
  // The settings in force, or the defaults when no component is enabled.
  static const render_settings& active();
};

}  // namespace engine
