// A scene file ("scenes/<name>"): built into a world (templates merged, fields read, references
// resolved, objects awoken) and run for two frames.
#include "fuzz_support.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/scene/data_error.hpp"
#include "platform/scene/world.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quiet_log();
  static engine::headless_world w{{.frame_time = 0.02}};
  const auto doc = fuzz::json_of(data, size);
  if (doc.is_discarded()) return 0;
  try {
    w.load_scene_json(doc, "scenes/fuzz.json");
    w.step(2);
  } catch (const engine::data_error&) {
  }
  engine::world::instance().reset();
  return 0;
}
