#pragma once
// A full-screen flash over the 3D view (the shotgun shell's explosion); hidden until a caller
// shows its object. Its glare (the first graphic under it, scene content) burns white for a
// moment, then cools through orange to nothing over c_fade_time, and the flash hides itself.
#include "frame/generic_singleton.hpp"
#include "platform/core/math.hpp"

namespace engine::ui {
class graphic;
}

namespace pellimor {

class flash_ui : public generic_singleton<flash_ui> {
 public:
  static constexpr float c_white_time = 0.07f;
  static constexpr float c_fade_time = 0.55f;

  void awake() override;
  void start() override;
  void on_enable() override;
  void update() override;

 private:
  engine::ui::graphic* m_glare = nullptr;
  engine::color m_white{1, 1, 1, 1};
  float m_shown_at = 0.0f;
};

}  // namespace pellimor
