#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace sound_synth {

// The tool's command line: sound_synth <recipe folder> <output folder> [--jobs N] [--only NAME]...
// Returns the process exit code; errors go to `err` naming the file and the field.
class command_line {
public:
    static int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
};

}  // namespace sound_synth
