// The options file ("options.json") as the game reads it from the player's data folder.
#include "fuzz_support.hpp"
#include "settings/options_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto f = pellimor::options_file::from_json_text(fuzz::text_of(data, size));
  if (f) (void)f->to_json_text();
  return 0;
}
