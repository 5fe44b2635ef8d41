// A level description played: expanded into the gameplay scene that the real level_base_scene
// adds, and played for a few hundred frames with the endoscope moving forward, looking about
// and using each instrument in turn.
#include <filesystem>
#include <fstream>

#include "fuzz_support.hpp"
#include "levels/level_expansion.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/app/launch_options.hpp"
#include "platform/input/input.hpp"
#include "platform/io/resources.hpp"
#include "platform/scene/data_error.hpp"
#include "platform/scene/world.hpp"

namespace {

constexpr int c_frames = 300;

struct stage {
  engine::headless_world w{{.frame_time = 1.0 / 30.0}};
  std::filesystem::path root = std::filesystem::path(w.data_dir()) / "fuzz_assets";
  std::uint64_t frame = 0;
  stage() {
    std::filesystem::create_directories(root / "scenes");
    engine::resources::add_root_front(root);
    auto launch = engine::current_launch();
    launch.extra["--gameplay-scene"] = "fuzz_level_scene";
    launch.extra["--desktop-controls"] = "";
    launch.extra["--no-ads"] = "";
    engine::set_current_launch(launch);
    w.loop().set_input_feed([this](std::uint64_t) { play(frame++); });
  }
  // Forward all the way, a turn now and then, an instrument every second, used for half of it.
  static void play(std::uint64_t f) {
    using engine::input::key;
    namespace in = engine::input::control;
    if (f == 0) in::key_event(key::w, true);
    const float turn = (f / 45) % 2 ? 14.0f : -14.0f;
    in::mouse_move({640.0f, 360.0f}, {turn, turn * 0.3f});
    if (f % 30 == 0) {
      const int k = static_cast<int>(f / 30 % 5);
      in::key_event(static_cast<key>(static_cast<int>(key::alpha1) + k), true);
    }
    if (f % 30 == 1)
      for (int k = 0; k < 5; ++k) in::key_event(static_cast<key>(static_cast<int>(key::alpha1) + k), false);
    if (f % 30 == 10) in::mouse_button(0, true);
    if (f % 30 == 25) in::mouse_button(0, false);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quiet_log();
  static stage s;
  auto doc = fuzz::json_of(data, size);
  if (!doc.is_object()) return 0;
  doc["generator"] = pellimor::level_expansion::c_generator;
  {
    std::ofstream out(s.root / "scenes" / "fuzz_level_scene.json", std::ios::trunc);
    out << doc.dump();
  }
  s.frame = 0;
  engine::input::control::key_event(engine::input::key::w, false);
  engine::input::control::mouse_button(0, false);
  try {
    s.w.load_scene("level_base_scene");
    s.w.step(c_frames);
  } catch (const engine::data_error&) {
  }
  engine::world::instance().reset();
  return 0;
}
