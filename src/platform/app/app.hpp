#pragma once
#include <string>
#include <vector>

namespace engine {

// Runs the game: parses the command line, opens the window (or draws off-screen), loads the
// first scene and runs frames until quit. Returns the process exit code.
int run_app(int argc, char** argv);
int run_app(const std::vector<std::string>& args);

}  // namespace engine
