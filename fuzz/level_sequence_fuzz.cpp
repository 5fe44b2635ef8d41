// The level sequence ("level_sequence.json"): the order of the game's scenes.
#include "frame/level_sequence.hpp"
#include "fuzz_support.hpp"
#include "platform/scene/data_error.hpp"

// Parses the sequence and traps if an accepted entry has an empty scene or a level outside -1 to
// c_level_count - 1; a data error is fine.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto doc = fuzz::json_of(data, size);
  if (doc.is_discarded()) return 0;
  try {
    for (const auto& e : pellimor::help_lib::parse_level_sequence(doc, "level_sequence.json"))
      if (e.level < -1 || e.level >= pellimor::c_level_count || e.scene.empty()) __builtin_trap();
  } catch (const engine::data_error&) {
  }
  return 0;
}
