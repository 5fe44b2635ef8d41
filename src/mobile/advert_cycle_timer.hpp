#pragma once
// A 60-second cycle counter that restarts whenever its object is shown.
#include "platform/scene/component.hpp"

namespace pellimor {

class advert_cycle_timer : public engine::component {
 public:
  static constexpr float c_wrap = 60.0f;
  float m_timer = 0.0f;

  void on_enable() override;
  void update() override;
};

}  // namespace pellimor
