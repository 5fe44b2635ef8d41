#pragma once
// A whole fish lying loose in the bowel. When the camera comes near (its trigger) or when it
// is flushed, it panics and cries like a baby, tears welling from its eyes; the cry plays out
// after the fish is gone.
#include <vector>

#include "things/grabbable.hpp"

namespace engine {
class animation;
class audio_source;
class particle_system;
}  // namespace engine

namespace pellimor {

class fish : public grabbable {
 public:
  static constexpr float c_trigger_radius = 5.5f;
  static constexpr float c_panic_fade = 0.333f;
  static constexpr float c_cry_volume = 0.6f;

  engine::animation* m_anim = nullptr;
  engine::audio_source* m_audio = nullptr;
  // What shows it cries without the sound: its tears and bubbles (children "tears_l",
  // "tears_r", "bubbles"); they flow from its first cry on.
  std::vector<engine::particle_system*> m_tears;

  void awake() override;
  void start() override;
  void start_flush() override;
  void on_flush_completion() override;
  void on_collision_error_reset() override;

  // Called by its trigger and when it starts being flushed.
  void on_close_to_player();
};

}  // namespace pellimor
