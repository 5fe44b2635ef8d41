#pragma once
// The first scene: applies the display options, fades the logo in over 1.5 s, holds it 2.5 s
// and goes on to the colon's exterior.
#include <unordered_map>

#include "platform/core/math.hpp"
#include "platform/scene/component.hpp"

namespace engine::ui {
class graphic;
}

namespace pellimor {

class startup_controller : public engine::component {
 public:
  static constexpr int c_state_fading_in = 0;
  static constexpr int c_state_holding = 1;
  static constexpr float c_fade_in_time_seconds = 1.5f;
  static constexpr float c_end_delay_time_seconds = 2.5f;

  engine::ui::graphic* m_logo = nullptr;
  float m_start_time = 0.0f;
  int m_state = c_state_fading_in;

  void awake() override;
  void start() override;
  void update() override;

 private:
  // The logo's picture and any captions drawn on it share its fade.
  void set_logo_colour(float r, float g, float b, float a);
  std::unordered_map<engine::ui::graphic*, engine::color> m_child_colours;
};

}  // namespace pellimor
