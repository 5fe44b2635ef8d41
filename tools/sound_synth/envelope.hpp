#pragma once

#include "recipe.hpp"

#include <vector>

namespace sound_synth {

// Amplitude over time for a layer: ADSR (release ends with the layer) or linear breakpoints.
class envelope {
public:
    envelope(const envelope_recipe& recipe, double length);

    double at(double t) const;
    // Linear interpolation of breakpoints, holding the end values outside them.
    static double interpolate(const std::vector<breakpoint>& points, double t);

private:
    const envelope_recipe& m_recipe;
    double m_length;
};

}  // namespace sound_synth
