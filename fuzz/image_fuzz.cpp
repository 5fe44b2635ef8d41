// A sprite file ("sprites/<name>.png"): loaded as a scene's image loads it (the header read and
// bounded), then decoded and uploaded through the real GL path (headless), as its first
// drawing does.
#include <filesystem>
#include <fstream>

#include "fuzz_support.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/io/resources.hpp"
#include "platform/render/texture.hpp"
#include "platform/scene/data_error.hpp"

namespace {

struct stage {
  engine::headless_world w{{.rendering = true, .width = 64, .height = 64}};
  std::filesystem::path root = std::filesystem::path(w.data_dir()) / "fuzz_assets";
  stage() {
    std::filesystem::create_directories(root / "sprites");
    engine::resources::add_root_front(root);
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::quiet_log();
  static stage s;
  {
    std::ofstream out(s.root / "sprites" / "fuzz.png", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  engine::texture::clear_cache();
  try {
    engine::texture* t = engine::texture::load("sprites/fuzz");
    (void)t->pixels();
    (void)t->gl_id();
  } catch (const engine::data_error&) {
  }
  return 0;
}
