// A language asset ("language/<key>"): twelve arrays of strings.
#include "fuzz_support.hpp"
#include "platform/scene/data_error.hpp"
#include "settings/language_file.hpp"

// Parses the text and reads the member for every language index, so lookup is exercised as well as
// parsing.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    auto f = pellimor::language_file::from_json_text(fuzz::text_of(data, size), "fuzz");
    for (int i = 0; i < pellimor::c_language_count; ++i) (void)f.member(i);
  } catch (const engine::data_error&) {
  }
  return 0;
}
