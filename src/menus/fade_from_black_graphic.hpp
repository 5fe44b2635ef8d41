#pragma once
// The black overlay every scene opens under: it starts opaque when the scene (or the overlay)
// is shown and clears over m_fade_time_max seconds, then raises m_is_finished. Callers set the
// duration before the scene's first frame and hide the overlay once it has finished.
#include "frame/generic_singleton.hpp"

namespace engine::ui {
class graphic;
}

namespace pellimor {

class fade_from_black_graphic : public generic_singleton<fade_from_black_graphic> {
 public:
  engine::ui::graphic* m_graphic = nullptr;
  float m_time = 0.0f;
  bool m_is_finished = false;
  float m_fade_time_max = 1.0f;

  void awake() override;
  void start() override;
  void on_enable() override;
  void update() override;

 private:
  bool m_running = false;
};

}  // namespace pellimor
