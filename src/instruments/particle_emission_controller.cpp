/*
 * Takes the particle system's own rate in start and afterwards scales from that stored rate, so
 * repeated changes do not build up.
 */
#include "instruments/particle_emission_controller.hpp"

#include "platform/core/math.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/scene/scene_object.hpp"

namespace pellimor {

void particle_emission_controller::awake() { m_ps = get_component<engine::particle_system>(); }

void particle_emission_controller::start() {
  if (!m_ps) return;
  // Must be read before the next line sets it to zero. A rate of 20 is kept as 20, and a later
  // multiplier of 0.5 gives 10.
  m_emission_rate = m_ps->emission_rate();
  m_ps->set_emission_rate(0.0f);
  m_emission_rate_mult = 0.0f;
  m_ps->play();
}

void particle_emission_controller::set_emission_rate_mult(float _value) {
  if (engine::math::approximately(_value, m_emission_rate_mult)) return;
  if (m_ps) m_ps->set_emission_rate(m_emission_rate * _value);
  m_emission_rate_mult = _value;
}

bool particle_emission_controller::is_emission_rate_mult_1() const {
  return engine::math::approximately(m_emission_rate_mult, 1.0f);
}

}  // namespace pellimor
