#pragma once
// A light: point, spot or directional, with colour, intensity, range and spot angle. Each
// draw takes the few lights that reach it (the shaders light up to four per draw, per vertex).
// Disabling the component switches the light off.
//
// Scene: {"type": "light", "m_type": "point"|"spot"|"directional", "m_color": [r, g, b],
//         "m_intensity": 1, "m_range": 10, "m_spot_angle": 30 (full cone, degrees)}
// A directional light shines along its object's forward (+z); a spot light too.
#include <vector>

#include "platform/core/math.hpp"
#include "platform/scene/component.hpp"

namespace engine {

enum class light_type { directional, point, spot };

class light : public component {
 public:
  light_type m_type = light_type::point;
  color m_color{1, 1, 1, 1};
  float m_intensity = 1.0f;
  float m_range = 10.0f;
  float m_spot_angle = 30.0f;

  color get_color() const { return m_color; }
  void set_color(const color& c) { m_color = c; }
  float intensity() const { return m_intensity; }
  void set_intensity(float v) { m_intensity = v; }
  float range() const { return m_range; }
  void set_range(float v) { m_range = v; }
  float spot_angle() const { return m_spot_angle; }
  void set_spot_angle(float v) { m_spot_angle = v; }

  void on_enable() override;
  void on_disable() override;
  ~light() override;
  static const std::vector<light*>& all_lights();
};

}  // namespace engine
