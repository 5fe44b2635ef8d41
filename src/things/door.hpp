#pragma once
// A fleshy door across the bowel. It breathes with the wall; triggered, it swings open about
// its hinge ("door_loc") over exactly the length of its creak, then leaves the obstruction
// layer and its box becomes a thin slab.
#include "things/thing.hpp"

namespace engine {
class audio_source;
class transform;
}  // namespace engine

namespace pellimor {

class door : public thing {
 public:
  static constexpr float c_open_angle = -135.0f;

  engine::transform* m_door_tr = nullptr;
  engine::audio_source* m_audio = nullptr;
  float m_clip_length = 0.0f;
  float m_start_time = 0.0f;
  bool m_animate_door = false;

  void awake() override;
  void start() override;
  void update() override;
  void fixed_update() override;

  // Called by the door trigger.
  void on_triggered();
};

}  // namespace pellimor
