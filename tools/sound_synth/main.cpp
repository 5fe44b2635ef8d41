/*
 * Passes the arguments after the program name to command_line::run and exits with its result.
 */
#include "command_line.hpp"

#include <iostream>

int main(int argc, char** argv) {
    return sound_synth::command_line::run(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
