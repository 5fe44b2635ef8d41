// The fountain drawn through the real GL path at the 3D view's 480 lines, on a wall already
// stained with blood as it is after a cut: the jet must stand out from the stain (a dark red
// spray on a red wall does not), leave the wall at a visible spot, and light it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/app/headless_world.hpp"
#include "platform/io/resources.hpp"
#include "platform/render/graphics.hpp"
#include "platform/scene/scene_loader.hpp"
#include "platform/scene/scene_object.hpp"

namespace {

using engine::vec3;
using nlohmann::json;

// A read-back of the window; y counts from the top, as in the PNG.
struct frame {
  std::vector<std::uint8_t> px;
  int w = 0, h = 0;
  std::size_t at(int x, int y) const {
    return (static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
  }
  int green_blue(int x, int y) const { return px[at(x, y) + 1] + px[at(x, y) + 2]; }
  int luma(int x, int y) const { return px[at(x, y)] + px[at(x, y) + 1] + px[at(x, y) + 2]; }
};

frame shoot(const std::filesystem::path& file) {
  frame f;
  f.px = engine::graphics::capture_window(&f.w, &f.h);
  engine::graphics::save_window_png(file.string());
  std::printf("[ shot ] %s\n", file.string().c_str());
  return f;
}

TEST(blood_fountain_render, the_jet_stands_out_from_a_blood_stained_wall_and_lights_its_spot) {
  engine::headless_world world({.frame_time = 0.02, .rendering = true, .width = 854, .height = 480});
  const char* env = std::getenv("PELLIMOR_FOUNTAIN_SHOTS");
  const std::filesystem::path shots = env ? std::filesystem::path(env) : std::filesystem::path(world.data_dir());
  std::filesystem::create_directories(shots);

  const engine::quat look = engine::math::look_rotation(glm::normalize(vec3(0, -0.45f, 1)));
  // Level 1's light and fog, a wall stained the blood colour the cut leaves, the endoscope's lamp.
  world.load_scene_json(
      {{"objects",
        json::array(
            {{{"name", "render_settings"},
              {"components", json::array({{{"type", "render_settings"}, {"m_ambient", {0.17, 0.08, 0.075}}, {"m_fog", true},
                                           {"m_fog_color", {0.035, 0.006, 0.01}}, {"m_fog_start", 1.5}, {"m_fog_end", 11}}})}},
             {{"name", "colon"},
              {"layer", 3},
              {"components",
               json::array({{{"type", "mesh_renderer"},
                             {"m_material", "materials/colon_wall"},
                             {"m_mesh", {{"generator", "tube"}, {"points", {{0, 0, -4}, {0, 0, 3}, {0, 0, 9}}}, {"radius", 1.7},
                                         {"segments", 22}, {"rings_per_unit", 5}, {"noise", 0.05}, {"seed", 11},
                                         {"uv_scale", {2, 0.35}}, {"color", {1.0, 0.0, 0.0}}}}}})}},
             {{"name", "3d_camera"},
              {"position", {0, 0, 0}},
              {"rotation", {look.x, look.y, look.z, look.w}},
              {"components", json::array({{{"type", "camera"}, {"m_field_of_view", 70}, {"m_near", 0.05}, {"m_far", 40},
                                           {"m_background", {0.03, 0.005, 0.01, 1}}},
                                          {{"type", "light"}, {"m_type", "spot"}, {"m_color", {1.0, 0.93, 0.86}},
                                           {"m_intensity", 1.8}, {"m_range", 10}, {"m_spot_angle", 80}}})}}})}});

  // On the floor 2.3 ahead, spurting up into the view: it sits in the lower part of the view.
  const vec3 at(0.0f, -1.68f, 2.3f);
  const auto* tpl = engine::resources::load_template("particles/blood_fountain");
  ASSERT_NE(tpl, nullptr);
  auto& fountain = engine::instantiate(*tpl, at, engine::math::look_rotation(vec3(0, 1, 0)));
  fountain.set_active(false);
  world.step(3);
  const frame bare = shoot(shots / "fountain_off.png");
  fountain.set_active(true);
  world.step_seconds(0.7);
  const frame on = shoot(shots / "fountain_on.png");
  ASSERT_EQ(bare.w, on.w);
  ASSERT_EQ(bare.h, on.h);

  // What the stained wall never shows: pink-white highlights. The jet must bring a clear column of them.
  int wall_max = 0;
  for (int y = 0; y < bare.h; ++y)
    for (int x = 0; x < bare.w; ++x) wall_max = std::max(wall_max, bare.green_blue(x, y));
  // Only near the fountain's column: the rest of the wall pulses on its own.
  int jet = 0, jet_top = on.h;
  for (int y = 0; y < on.h; ++y)
    for (int x = on.w / 2 - 100; x < on.w / 2 + 100; ++x)
      if (on.green_blue(x, y) > wall_max + 40) {
        ++jet;
        jet_top = std::min(jet_top, y);
      }
  // The wall round the spot is lit: brighter than before round the fountain's foot.
  long before = 0, after = 0;
  const int cx = on.w / 2, cy = on.h * 5 / 8;
  for (int y = cy - 25; y < cy + 25; ++y)
    for (int x = cx - 40; x < cx + 40; ++x) {
      before += bare.luma(x, y);
      after += on.luma(x, y);
    }
  std::printf("[ jet ] wall max g+b %d, jet pixels %d, jet top at line %d, spot brightness %ld -> %ld\n", wall_max, jet,
              jet_top, before, after);
  EXPECT_GT(jet, 300) << "the jet should stand out from the stained wall";
  EXPECT_LT(jet_top, on.h * 3 / 5) << "the jet should climb well up from its spot";
  EXPECT_GT(after, before + before / 10) << "the fountain's light should show its spot";
}

}  // namespace
