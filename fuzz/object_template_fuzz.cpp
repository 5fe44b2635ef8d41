// An object template ("gameobjects/<name>"): instantiated as the game does from its catalogues.
#include "fuzz_support.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/io/resources.hpp"
#include "platform/scene/data_error.hpp"
#include "platform/scene/scene_loader.hpp"
#include "platform/scene/world.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quiet_log();
  static engine::headless_world w{{.frame_time = 0.02}};
  engine::object_template t;
  t.path = "gameobjects/fuzz";
  t.data = fuzz::json_of(data, size);
  // The store refuses anything but one JSON object before it gets here.
  if (!t.data.is_object()) return 0;
  try {
    engine::instantiate(t);
    w.step(1);
  } catch (const engine::data_error&) {
  }
  engine::world::instance().reset();
  return 0;
}
