/*
 * Fits a frequency to a whole number of cycles per loop.
 */
#include "render_context.hpp"

#include <algorithm>
#include <cmath>

namespace sound_synth {

double render_context::snap(double freq) const {
    if (loop_length <= 0.0 || freq <= 0.0) return freq;
    // At least one cycle remains: 0.2 Hz in a 2 s loop becomes 0.5 Hz.
    return std::max(1.0, std::round(freq * loop_length)) / loop_length;
}

}  // namespace sound_synth
