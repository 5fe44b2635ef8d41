#pragma once
// A finger poking out of the wall, twitching: one of its three twitches after another, each
// cross-faded in when the last one's nominal length has passed (whatever speed it plays at).
#include <string>

#include "platform/core/routine.hpp"
#include "things/grabbable.hpp"

namespace engine {
class animation;
}

namespace pellimor {

class finger : public grabbable {
 public:
  static constexpr float c_fade = 0.333f;

  engine::animation* m_anim = nullptr;
  float m_clip_time = 0.0f;
  float m_clip_time_max = -1.0f;  // -1: no twitch started yet

  void awake() override;
  void start() override;
  void update() override;

  engine::routine play_start();
  // Picks a twitch, notes when it started and how long it is, and returns its name.
  const std::string& get_random_clip();
};

}  // namespace pellimor
