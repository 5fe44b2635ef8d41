#pragma once
// A spurting fountain of blood standing on the wall where something was torn out, cut or
// bitten. It is an ailment like any other thing: the laser cauterises it (its m_hp is seconds
// under the beam, random 0.75 to 2). Its owner places it, sets m_start_position to the spot it
// stands on and activates it; from then on it rides the wall and gurgles at a fixed loudness.
#include "things/thing.hpp"

namespace engine {
class audio_source;
}

namespace pellimor {

class blood_fountain : public thing {
 public:
  // Fixed on purpose: the fountains keep their loudness whatever the sound option says.
  static constexpr float c_volume = 0.5f;

  engine::audio_source* m_audio = nullptr;

  void awake() override;
  void start() override;
  void fixed_update() override;

 private:
  float m_start_time = 0.0f;  // where in its loop this fountain's sound begins
};

}  // namespace pellimor
