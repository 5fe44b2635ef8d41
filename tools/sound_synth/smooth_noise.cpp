/*
 * Interpolates between random values on a regular time grid, holding just the two values around
 * the current position.
 */
#include "smooth_noise.hpp"

#include "fast_sine.hpp"

#include <cmath>

namespace sound_synth {

smooth_noise::smooth_noise(double rate, std::uint64_t seed) : m_rate(rate), m_rng(seed) {}

double smooth_noise::at(double t) {
    const double pos = t * m_rate;
    const long long k = static_cast<long long>(std::floor(pos));
    if (!m_started) {
        m_started = true;
        m_index = k;
        m_a = m_rng.bipolar();
        m_b = m_rng.bipolar();
    }
    // A jump in time still draws one value per grid point passed, so the read spacing does not
    // alter the curve.
    while (m_index < k) {
        ++m_index;
        m_a = m_b;
        m_b = m_rng.bipolar();
    }
    const double f = pos - static_cast<double>(m_index);
    // The weight is 0 at f = 0 and 1 at f = 1, flat at both ends.
    const double w = 0.5 - 0.5 * fast_sine::of_cycles(0.5 * f + 0.25);  // eased: 0.5 - 0.5 cos(pi f)
    return m_a + (m_b - m_a) * w;
}

}  // namespace sound_synth
