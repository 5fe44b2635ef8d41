// A level description ("levels/<name>"): read and expanded into its scene document (the colon's
// tube mesh is built on the way, to stand things on its wall).
#include "fuzz_support.hpp"
#include "levels/level_expansion.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/scene/data_error.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quiet_log();
  static engine::headless_world w;
  auto doc = fuzz::json_of(data, size);
  if (!doc.is_object()) return 0;
  // As a scene file names it: {"generator": "level", ...the description...}.
  doc["generator"] = pellimor::level_expansion::c_generator;
  try {
    (void)pellimor::level_expansion::generate(doc, "levels/fuzz.json");
  } catch (const engine::data_error&) {
  }
  return 0;
}
