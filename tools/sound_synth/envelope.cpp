/*
 * Computes a layer's amplitude at a given time from breakpoints or from attack, decay, sustain and
 * release. Results depend on t alone, so times can be asked for in any order. The recipe is held
 * by reference and must outlive the envelope.
 */
#include "envelope.hpp"

#include <algorithm>
#include <cmath>

namespace sound_synth {

envelope::envelope(const envelope_recipe& recipe, double length) : m_recipe(recipe), m_length(length) {}

double envelope::interpolate(const std::vector<breakpoint>& points, double t) {
    if (points.empty()) return 0.0;
    // Points must be sorted by time. These two returns ensure that upper_bound finds a point with
    // another before it.
    if (t <= points.front().time) return points.front().value;
    if (t >= points.back().time) return points.back().value;
    auto it = std::upper_bound(points.begin(), points.end(), t,
                               [](double v, const breakpoint& p) { return v < p.time; });
    const breakpoint& b = *it;
    const breakpoint& a = *(it - 1);
    const double span = b.time - a.time;
    const double f = span > 0 ? (t - a.time) / span : 1.0;
    return a.value + (b.value - a.value) * f;
}

double envelope::at(double t) const {
    const envelope_recipe& e = m_recipe;
    switch (e.type) {
    case envelope_recipe::kind::none:
        return 1.0;
    case envelope_recipe::kind::points: {
        double v = interpolate(e.points, t);
        // Negative values are cut to 0 first, as a fractional power of them is NaN.
        return e.curve == 1.0 ? v : std::pow(std::max(v, 0.0), e.curve);
    }
    case envelope_recipe::kind::adsr: {
        if (t < 0) return 0.0;
        double level;
        // A zero attack or decay skips its branch, so neither is divided by.
        if (t < e.attack) {
            level = t / e.attack;
        } else if (t < e.attack + e.decay) {
            double f = (t - e.attack) / e.decay;
            level = e.sustain + (1.0 - e.sustain) * std::pow(1.0 - f, e.curve);
        } else {
            level = e.sustain;
        }
        const double release_start = m_length - e.release;
        if (t > release_start && e.release > 0) {
            double f = std::clamp((m_length - t) / e.release, 0.0, 1.0);
            // The release scales the current level, so it starts without a jump even during attack
            // or decay.
            level *= std::pow(f, e.curve);
        }
        return level;
    }
    }
    return 1.0;
}

}  // namespace sound_synth
