/*
 * Parses the arguments, hands the run to synth_runner and turns the outcome into an exit code: 0
 * for success, 1 for an error during the run, 2 for wrong usage.
 */
#include "command_line.hpp"

#include "synth_runner.hpp"

#include <exception>
#include <iomanip>

namespace sound_synth {

namespace {
int usage(std::ostream& err) {
    err << "usage: sound_synth <recipe folder> <output folder> [--jobs N] [--only CLIP]...\n";
    return 2;
}
}  // namespace

int command_line::run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> positional, only;
    // Stays 0 without --jobs and is passed on like that.
    unsigned jobs = 0;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--jobs" || args[i] == "--only") {
            if (i + 1 >= args.size()) return usage(err);
            // The option consumes its value here, so a value starting with a dash is not taken for
            // an option, and the option's name is now at i - 1.
            const std::string& value = args[++i];
            if (args[i - 1] == "--only") {
                only.push_back(value);
                continue;
            }
            try {
                jobs = static_cast<unsigned>(std::stoul(value));
            } catch (const std::exception&) {
                // stoul throws on text without a leading number or on one out of range; both count
                // as wrong usage.
                return usage(err);
            }
        } else if (!args[i].empty() && args[i][0] == '-') {
            return usage(err);
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.size() != 2) return usage(err);
    try {
        const run_report r = synth_runner::run(positional[0], positional[1], jobs, only);
        out << "sound_synth: " << r.clips << " clips, " << std::fixed << std::setprecision(1) << r.audio_seconds
            << " s of audio in " << std::setprecision(2) << r.wall_seconds << " s\n";
        return 0;
    } catch (const std::exception& e) {
        err << "sound_synth: error: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace sound_synth
