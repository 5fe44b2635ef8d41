#pragma once
// A spurting fountain of blood standing on the wall where something was torn out, cut or
// bitten. It is an ailment like any other thing: the laser cauterises it (its m_hp is seconds
// under the beam, random 0.75 to 2). Its owner places it, sets m_start_position to the spot it
// stands on and activates it; from then on it rides the wall and gurgles at a fixed loudness.
// Under the beam its jets weaken with its health, down to a trickle just before it closes.
#include <vector>

#include "things/thing.hpp"

namespace engine {
class audio_source;
class particle_system;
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
  void update() override;

  // The share of its health left, 1 when untouched.
  float strength() const;

 private:
  struct jet {
    engine::particle_system* system = nullptr;
    float rate = 0.0f;
  };
  float m_start_time = 0.0f;  // where in its loop this fountain's sound begins
  float m_start_hp = 1.0f;
  std::vector<jet> m_jets;
};

}  // namespace pellimor
