#pragma once
// The shotgun shell. Burned for 0.3 s it goes off inside the patient: explosion, screen flash,
// music cut, the level held, and 3 s later the step ends (ultra-bad). Flushed away, it ends the
// step normally.
#include "platform/core/routine.hpp"
#include "things/grabbable.hpp"

namespace engine {
class audio_source;
}

namespace pellimor {

class shell : public grabbable {
 public:
  static constexpr float c_hp = 0.3f;
  static constexpr float c_volume = 0.9f;
  static constexpr float c_exit_delay = 3.0f;

  engine::audio_source* m_audio = nullptr;

  void awake() override;
  void start() override;
  void on_flush_completion() override;

  // Called by the laser when the shell's health runs out.
  void on_death();
  engine::routine delay_before_exiting();
};

}  // namespace pellimor
