#pragma once

#include "recipe.hpp"

#include <vector>

namespace sound_synth {

// Renders one clip: every layer event, the master chain, the loop seam, the edge fades and the
// normalisation to the clip's peak. Returns samples in [-1, 1], round(length * rate) of them.
class clip_renderer {
public:
    static std::vector<float> render(const clip_recipe& clip);
    // Samples of the clip as the game gets it (loop length, not the rendered tail).
    static std::size_t sample_count(const clip_recipe& clip);
};

}  // namespace sound_synth
