#pragma once
// The black overlays that open and close scenes: shown, the overlay fades over m_fade_time
// seconds (to opaque when closing, to clear when opening), raises m_is_finished and stays so.
#include "frame/generic_singleton.hpp"

namespace engine::ui {
class graphic;
}

namespace pellimor {

template <class Self, bool ToBlack>
class black_fade : public generic_singleton<Self> {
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
