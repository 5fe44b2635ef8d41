#pragma once

#include "recipe.hpp"
#include "render_context.hpp"
#include "rng.hpp"

#include <vector>

namespace sound_synth {

// Runs a list of processors (filters with sweeps, formants, distortion, tremolo, ring
// modulation, echo, reverb) over a buffer in place.
class processor_chain {
public:
    static void apply(std::vector<float>& buffer, const std::vector<processor_recipe>& chain,
                      const render_context& ctx, rng& random);
    static void apply_one(std::vector<float>& buffer, const processor_recipe& p, const render_context& ctx,
                          rng& random);
};

}  // namespace sound_synth
