// The progress record ("pdata.colon") as the game reads it from the player's data folder.
#include "frame/p_file.hpp"
#include "fuzz_support.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto f = pellimor::p_file::from_json_text(fuzz::text_of(data, size));
  if (f) (void)f->to_json_text();
  return 0;
}
