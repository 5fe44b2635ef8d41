#pragma once
#include "platform/scene/component.hpp"

namespace pellimor {

// The main menu's logo breathes between 97 % and 103 % of its size, once every 8 s.
class main_menu_logo_anim : public engine::component {
 public:
  static constexpr float c_min_scale = 0.97f;
  static constexpr float c_max_scale = 1.03f;
  static constexpr float c_speed = 0.25f;

  float m_time = 0.0f;

  void start() override;
  void fixed_update() override;

  // The scale at a value of m_time: up over one unit, down over the next.
  static float scale_at(float time);
};

}  // namespace pellimor
