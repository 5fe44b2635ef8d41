#pragma once

#include "rng.hpp"

#include <cstdint>

namespace sound_synth {

// Slow random wobble in [-1, 1]: fresh random values `rate` times a second, eased between.
// Read with non-decreasing times.
class smooth_noise {
public:
    smooth_noise(double rate, std::uint64_t seed);
    double at(double t);

private:
    double m_rate;
    rng m_rng;
    bool m_started = false;
    long long m_index = 0;
    double m_a = 0.0, m_b = 0.0;
};

}  // namespace sound_synth
