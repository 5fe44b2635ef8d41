#pragma once
#include "platform/scene/component.hpp"

namespace engine {
class particle_system;
}

namespace pellimor {

// Switches a particle effect on and off by scaling its emission rate, so the system keeps
// running and particles already out live out their lives. Every controlled effect has one.
class particle_emission_controller : public engine::component {
 public:
  float m_emission_rate = 0.0f;       // the system's own rate, read when it first runs
  float m_emission_rate_mult = 0.0f;  // the current multiplier
  engine::particle_system* m_ps = nullptr;

  void awake() override;
  void start() override;

  // Leaves the system alone when the multiplier does not change.
  void set_emission_rate_mult(float _value);
  bool is_emission_rate_mult_1() const;
};

}  // namespace pellimor
