#pragma once
// A graphic that emerges from black over half a second each time it is shown, then keeps its
// own colour.
#include "platform/core/math.hpp"
#include "platform/scene/component.hpp"

namespace engine::ui {
class graphic;
}

namespace pellimor {

class fade_in_graphic : public engine::component {
 public:
  static constexpr float c_speed = 2.0f;  // 1 / 0.5 s

  engine::ui::graphic* m_graphic = nullptr;
  float m_time = 0.0f;
  engine::color m_col{1, 1, 1, 1};

  void awake() override;
  void on_enable() override;
  void update() override;
};

}  // namespace pellimor
