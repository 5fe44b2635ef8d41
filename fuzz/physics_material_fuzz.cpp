// A physics material ("physics_materials/<name>").
#include "fuzz_support.hpp"
#include "platform/physics/physics_material.hpp"
#include "platform/scene/data_error.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto doc = fuzz::json_of(data, size);
  if (doc.is_discarded()) return 0;
  try {
    // Combined first with the fallback and then with itself, so the second call gets the same
    // pointer on both sides. A data_error from a malformed material counts as a normal refusal.
    auto m = engine::physics_material::from_json(doc, "physics_materials/fuzz");
    (void)engine::physics_material::combined_friction(&m, &engine::physics_material::fallback());
    (void)engine::physics_material::combined_bounciness(&m, &m);
  } catch (const engine::data_error&) {
  }
  return 0;
}
