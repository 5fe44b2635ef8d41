#pragma once
#include "frame/generic_singleton.hpp"
#include "platform/core/math.hpp"

namespace engine::ui {
class graphic;
}

namespace pellimor {

// The crosshair: opaque while the instrument's ray hits something, faint otherwise. The level
// controller shows it whenever an instrument is in hand.
class crosshair_ui : public generic_singleton<crosshair_ui> {
 public:
  engine::ui::graphic* m_graphic = nullptr;
  engine::color m_in_range{1, 1, 1, 1};
  engine::color m_out_range{1, 1, 1, 0.25f};

  void awake() override;
  void start() override;

  void set_colour(bool _on_hit);
};

}  // namespace pellimor
