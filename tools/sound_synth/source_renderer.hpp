#pragma once

#include "recipe.hpp"
#include "render_context.hpp"
#include "rng.hpp"

#include <vector>

namespace sound_synth {

// Makes the raw signal of one layer event: oscillators (with unison, sweeps, vibrato, FM),
// coloured noise, grains, decaying modes and impulse trains.
class source_renderer {
public:
    static std::vector<float> render(const source_recipe& source, const render_context& ctx, std::size_t samples,
                                     rng& random);
};

}  // namespace sound_synth
