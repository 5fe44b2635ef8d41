// Draws the creature at the blind end of a bowel through the real GL path: at rest, in pain and
// burst. The frames are written as PNG (into $PELLIMOR_BOSS_SHOTS, else the test's data folder)
// for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "boss/tubby_end.hpp"
#include "platform/render/graphics.hpp"
#include "platform/scene/scene_object.hpp"
#include "tubby_fixture.hpp"

namespace {

using engine::quat;
using engine::vec3;
using nlohmann::json;

struct shot {
  std::vector<std::uint8_t> px;
  int w = 0, h = 0;
};

shot take_shot(const std::filesystem::path& file) {
  shot f;
  f.px = engine::graphics::capture_window(&f.w, &f.h);
  engine::graphics::save_window_png(file.string());
  std::printf("[ shot ] %s\n", file.string().c_str());
  return f;
}

// The creature's pale skin: light, warm and far less saturated than the wall.
bool is_pale(const shot& f, std::size_t i) {
  const int r = f.px[i], g = f.px[i + 1], b = f.px[i + 2];
  return r > 110 && 100 * g > 64 * r && 100 * b > 55 * r;
}

int pale(const shot& f) {
  int n = 0;
  for (std::size_t i = 0; i + 3 < f.px.size(); i += 4) n += is_pale(f, i);
  return n;
}

// Pixels that are skin in one frame and not in the other: how much the creature moved (the
// pulsating wall around it never passes for skin).
int moved(const shot& a, const shot& b) {
  int n = 0;
  for (std::size_t i = 0; i + 3 < a.px.size() && i + 3 < b.px.size(); i += 4) n += is_pale(a, i) != is_pale(b, i);
  return n;
}

TEST(tubby_end_render, shows_a_pale_creature_that_writhes_when_cut_and_bursts_into_red_chunks) {
  test::tubby_level level(true, 640, 360);
  const char* env = std::getenv("PELLIMOR_BOSS_SHOTS");
  const std::filesystem::path shots = env ? std::filesystem::path(env) : std::filesystem::path(level.world.data_dir());
  std::filesystem::create_directories(shots);

  level.make_json({{"name", "render_settings"},
                   {"components", json::array({{{"type", "render_settings"}, {"m_ambient", {0.2, 0.09, 0.09}}, {"m_fog", true},
                                                {"m_fog_color", {0.03, 0.005, 0.01}}, {"m_fog_start", 2.5}, {"m_fog_end", 11}}})}});
  level.make_json(
      {{"name", "colon"},
       {"layer", 3},
       {"components",
        json::array({{{"type", "mesh_renderer"},
                      {"m_material", "materials/colon_wall"},
                      {"m_mesh", {{"generator", "tube"}, {"points", {{0, 0, -4}, {0, 0, 2}, {0, 0, 6}}}, {"radius", 2.6},
                                  {"segments", 22}, {"rings_per_unit", 5}, {"noise", 0.06}, {"seed", 4}, {"caps", true},
                                  {"uv_scale", {2, 0.35}}, {"color", {0.86, 0.44, 0.42}}, {"color_noise", 0.1}}}},
                     {{"type", "rigid_body"}, {"m_is_kinematic", true}, {"m_use_gravity", false}},
                     {{"type", "mesh_collider"}},
                     {{"type", "colon"}, {"m_kind", "colon"}}})}});
  const quat look = engine::math::look_rotation(glm::normalize(vec3(0, -1.1f, 4.2f)));
  level.make_json({{"name", "3d_camera"},
                   {"position", {0, -0.35, -1.2}},
                   {"rotation", {look.x, look.y, look.z, look.w}},
                   {"components", json::array({{{"type", "camera"}, {"m_field_of_view", 65}, {"m_near", 0.05}, {"m_far", 30},
                                                {"m_background", {0.03, 0.005, 0.01, 1}}},
                                               {{"type", "light"}, {"m_type", "spot"}, {"m_color", {1.0, 0.93, 0.86}},
                                                {"m_intensity", 2.0}, {"m_range", 11}, {"m_spot_angle", 85}}})}});
  auto& t = level.creature(vec3(0, -2.5f, 3.0f), vec3(0, 0, -1));
  level.world.step_seconds(1.5);
  const shot idle = take_shot(shots / "tubby_idle.png");
  level.step(13);
  const shot idle_later = take_shot(shots / "tubby_idle_later.png");

  for (int i = 0; i < 25; ++i) {
    t.on_damaged();
    level.step();
  }
  const shot pain = take_shot(shots / "tubby_pain.png");

  while (!level.cut(t)) level.step();
  level.step(12);
  const shot burst = take_shot(shots / "tubby_burst.png");

  const int pale_idle = pale(idle);
  std::printf("[ skin ] idle %d, moved at rest %d, in pain %d, burst %d\n", pale_idle, moved(idle, idle_later),
              moved(idle, pain), pale(burst));
  EXPECT_GT(pale_idle, 640 * 360 / 20) << "the creature should fill a good part of the view";
  // It squirms at rest, and writhes far more in pain.
  EXPECT_GT(moved(idle, idle_later), 1000);
  EXPECT_GT(moved(idle, pain), 3 * moved(idle, idle_later) / 2);
  EXPECT_LT(pale(burst), pale_idle / 3) << "the burst should leave chunks, not the creature";
}

}  // namespace
