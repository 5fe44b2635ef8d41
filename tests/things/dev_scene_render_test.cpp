// Draws the things' development scene through the real GL path, blows up a polyp and checks
// that its splats, fountain and burst show on the wall. The frames are written as PNG (into
// $PELLIMOR_THINGS_SHOTS, else the test's data folder) for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/app/headless_world.hpp"
#include "platform/render/graphics.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "things/thing.hpp"

namespace {

struct frame {
  std::vector<std::uint8_t> px;
  int w = 0, h = 0;
};

frame shoot(const std::filesystem::path& file) {
  frame f;
  f.px = engine::graphics::capture_window(&f.w, &f.h);
  engine::graphics::save_window_png(file.string());
  std::printf("[ shot ] %s\n", file.string().c_str());
  return f;
}

// Pixels that turned distinctly redder between two frames.
int reddened(const frame& before, const frame& after) {
  int n = 0;
  for (std::size_t i = 0; i + 3 < before.px.size() && i + 3 < after.px.size(); i += 4) {
    const int dr = after.px[i] - before.px[i];
    const int dg = after.px[i + 1] - before.px[i + 1];
    if (dr > 25 && dr > 2 * std::abs(dg)) ++n;
  }
  return n;
}

TEST(dev_things_scene, shows_things_on_the_wall_and_a_splat_burst_when_one_is_blown_up) {
  engine::headless_world w{{.frame_time = 1.0 / 30.0, .rendering = true, .width = 640, .height = 360}};
  const char* env = std::getenv("PELLIMOR_THINGS_SHOTS");
  const std::filesystem::path shots = env ? std::filesystem::path(env) : std::filesystem::path(w.data_dir());
  std::filesystem::create_directories(shots);

  w.load_scene("dev_things_scene");
  w.step(45);
  const frame before = shoot(shots / "dev_things_scene.png");

  auto* o = engine::world::instance().find("/polyp_0");
  ASSERT_NE(o, nullptr);
  auto* p = o->get_component<pellimor::thing>();
  ASSERT_NE(p, nullptr);
  ASSERT_FALSE(p->m_splats.empty());
  p->gib_and_explode(p->rendered_centre());
  w.step(18);
  const frame after = shoot(shots / "dev_things_scene_burst.png");

  EXPECT_FALSE(o->active_self());
  for (auto* g : p->m_gibs) EXPECT_TRUE(g->game_object().active_self());
  EXPECT_GT(reddened(before, after), 400);
}

}  // namespace
