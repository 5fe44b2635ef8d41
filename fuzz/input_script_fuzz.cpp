// An input timeline (--input-script FILE), parsed and then applied frame by frame.
#include <set>

#include "fuzz_support.hpp"
#include "platform/input/input.hpp"
#include "platform/input/scripted_input.hpp"
#include "platform/scene/data_error.hpp"

// Turns the input into a script and replays only the frames that carry events, reading the pointer
// and frame time after each.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quiet_log();
  const auto doc = fuzz::json_of(data, size);
  if (doc.is_discarded()) return 0;
  // Input state is global, so it is cleared to keep one run from affecting the next.
  engine::input::control::reset();
  engine::input::control::set_screen_size({1280.0f, 720.0f});
  try {
    auto script = engine::input::scripted_input::from_json(doc, "fuzz.json");
    // The set merges events that share a frame and yields frames in ascending order.
    std::set<std::uint64_t> frames;
    for (const auto& e : script.events()) frames.insert(e.frame);
    for (auto f : frames) {
      engine::input::control::begin_frame();
      script.apply(f);
      (void)engine::input::pointer_position();
      (void)script.frame_time(f);
    }
  } catch (const engine::data_error&) {
  }
  return 0;
}
