#pragma once
// The shotgun shell. Burned for 0.3 s it goes off inside the patient: a blast where it lay
// (fireball, shock front, sparks, shreds of gut, smoke and a flare, m_blast), the wall round it
// bloodied and scorched, a flash over the view, the endoscope thrown back and shaken, the music
// cut and the level held; 3 s later the step ends (ultra-bad). Flushed away, it ends the step
// normally.
#include "platform/core/routine.hpp"
#include "platform/io/object_template_fwd.hpp"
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
  // The blast's reach on the wall (blood, and the burn nearer in), the shake of the view
  // (degrees, seconds) and how hard the endoscope is thrown back (units per second at one unit).
  static constexpr float c_blood_radius = 2.4f;
  static constexpr float c_burn_radius = 1.3f;
  static constexpr float c_shake_degrees = 7.0f;
  static constexpr float c_shake_time = 1.8f;
  static constexpr float c_throw_speed = 2.2f;

  engine::audio_source* m_audio = nullptr;
  // The blast, set in the template; made where the shell lay when it goes off.
  const engine::object_template* m_blast = nullptr;

  void awake() override;
  void start() override;
  void on_flush_completion() override;

  // Called by the laser when the shell's health runs out.
  void on_death();
  engine::routine delay_before_exiting();
};

}  // namespace pellimor
