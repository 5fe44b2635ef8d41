// The physics layer settings ("physics_layers.json"): names and who collides with whom.
#include "fuzz_support.hpp"
#include "platform/physics/collision_matrix.hpp"
#include "platform/scene/data_error.hpp"

// Input that is not JSON ends before any matrix is built.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto doc = fuzz::json_of(data, size);
  if (doc.is_discarded()) return 0;
  engine::collision_matrix m;
  // A data_error is the accepted answer to bad settings; other exceptions escape and stop the
  // fuzzer. The loop looks each layer up by its own name.
  try {
    m.load(doc, "physics_layers.json");
    for (int a = 0; a < engine::collision_matrix::layer_count; ++a) {
      (void)m.mask(a);
      (void)m.layer_of(m.name(a));
    }
  } catch (const engine::data_error&) {
  }
  return 0;
}
