/*
 * Hands the command line to the engine and returns its result.
 */
#include "platform/app/app.hpp"

int main(int argc, char** argv) { return engine::run_app(argc, argv); }
