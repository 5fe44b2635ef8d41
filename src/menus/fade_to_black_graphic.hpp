#pragma once
// The black overlay that closes a scene: hidden until a caller sets m_fade_time and shows it;
// it then darkens to opaque over that time, raises m_is_finished and stays black.
#include "frame/generic_singleton.hpp"

namespace engine::ui {
class graphic;
}

namespace pellimor {

class fade_to_black_graphic : public generic_singleton<fade_to_black_graphic> {
 public:
  engine::ui::graphic* m_graphic = nullptr;
  float m_time = 0.0f;
  bool m_is_finished = false;
  float m_fade_time = 1.0f;

  void awake() override;
  void start() override;
  void on_enable() override;
  void update() override;

 private:
  bool m_running = false;
};

}  // namespace pellimor
