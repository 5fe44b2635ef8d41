#pragma once

#include <cstdint>

namespace sound_synth {

// Small deterministic generator (splitmix64): the same recipe always renders the same samples.
class rng {
public:
    explicit rng(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t next();
    // Uniform in [0, 1).
    double uniform();
    double uniform(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    // Uniform in [-1, 1).
    double bipolar() { return 2.0 * uniform() - 1.0; }

    static std::uint64_t mix(std::uint64_t a, std::uint64_t b);
    static std::uint64_t hash(const char* text);

private:
    std::uint64_t m_state;
};

}  // namespace sound_synth
