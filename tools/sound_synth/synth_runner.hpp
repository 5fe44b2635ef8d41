#pragma once

#include "recipe.hpp"

#include <filesystem>
#include <string>
#include <vector>

namespace sound_synth {

struct run_report {
    std::size_t clips = 0;
    double audio_seconds = 0.0;
    double wall_seconds = 0.0;
};

// Renders every recipe of a folder into <output>/<clip name>.wav, spreading clips over threads.
class synth_runner {
public:
    // jobs = 0 uses the machine's cores. `only` limits the run to the named clips (empty = all);
    // a full run also removes clips of the output folder that no recipe makes any more.
    static run_report run(const std::filesystem::path& recipes, const std::filesystem::path& output,
                          unsigned jobs = 0, const std::vector<std::string>& only = {});
    static run_report render_all(const std::vector<clip_recipe>& clips, const std::filesystem::path& output,
                                 unsigned jobs);

private:
    static void prune(const std::vector<clip_recipe>& clips, const std::filesystem::path& output);
};

}  // namespace sound_synth
