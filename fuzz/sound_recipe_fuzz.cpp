// A sound recipe file ("sound_recipes/*.json"), as the synthesis tool reads it at build time.
#include <cstddef>
#include <cstdint>
#include <string>

#include "recipe_error.hpp"
#include "recipe_loader.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    (void)sound_synth::recipe_loader::parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json");
  } catch (const sound_synth::recipe_error&) {
  }
  return 0;
}
