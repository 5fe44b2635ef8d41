/*
 * Produces repeatable random numbers by stepping one 64-bit state, and derives seeds from numbers
 * or text.
 */
#include "rng.hpp"

namespace sound_synth {

std::uint64_t rng::next() {
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Keeps the top 53 bits, which a double holds exactly, so rounding cannot reach 1.0.
double rng::uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

std::uint64_t rng::mix(std::uint64_t a, std::uint64_t b) {
    rng r(a ^ (b * 0xD6E8FEB86659FD93ull));
    return r.next();
}

std::uint64_t rng::hash(const char* text) {
    std::uint64_t h = 1469598103934665603ull;
    for (; *text; ++text) {
        // The unsigned cast gives equal hashes whether char is signed or not.
        h ^= static_cast<unsigned char>(*text);
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace sound_synth
