#pragma once
// A graphic that slowly darkens to three quarters of the way to black and back, every 1.5 s.
#include "platform/core/math.hpp"
#include "platform/scene/component.hpp"

namespace engine::ui {
class graphic;
}

namespace pellimor {

class flashing_graphic : public engine::component {
 public:
  static constexpr float c_half_period = 0.75f;

  engine::ui::graphic* m_graphic = nullptr;
  int m_state = 0;
  float m_time = 0.0f;
  engine::color m_start_col{1, 1, 1, 1};

  void awake() override;
  void start() override;
  void on_enable() override;
  void update() override;

 private:
  bool m_has_start_col = false;
};

}  // namespace pellimor
