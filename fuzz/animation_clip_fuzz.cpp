// An animation clip ("anims/<name>"), parsed and sampled across its length and past its ends.
#include "fuzz_support.hpp"
#include "platform/anim/animation_clip.hpp"
#include "platform/scene/data_error.hpp"

// Parses the input as a clip and samples position, scale and rotation of each track; a data error
// ends the run quietly.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto doc = fuzz::json_of(data, size);
  if (doc.is_discarded()) return 0;
  try {
    const auto clip = engine::animation_clip::parse(doc, "anims/fuzz");
    // A clip of length 2 is sampled at -1, 0, 0.74, 2 and 3.
    for (const auto& t : clip.tracks())
      for (float s : {-1.0f, 0.0f, 0.37f * clip.length(), clip.length(), clip.length() + 1.0f}) {
        (void)engine::animation_clip::sample(t.position, s, t.smooth);
        (void)engine::animation_clip::sample(t.scale, s, t.smooth);
        (void)t.sample_rotation(s);
      }
  } catch (const engine::data_error&) {
  }
  return 0;
}
