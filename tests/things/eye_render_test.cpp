// Draws an eye in the wall of a bowel through the real GL path before and after it has turned
// to stare at the endoscope. The frames are written as PNG (into $PELLIMOR_THINGS_SHOTS, else the
// test's data folder) for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/render/graphics.hpp"
#include "platform/scene/scene_object.hpp"
#include "things_fixture.hpp"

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

// The green iris: nothing else in a bowel is green.
int iris(const shot& f) {
  int n = 0;
  for (std::size_t i = 0; i + 3 < f.px.size(); i += 4) {
    const int r = f.px[i], g = f.px[i + 1], b = f.px[i + 2];
    if (g > r + 15 && g > b + 10) ++n;
  }
  return n;
}

TEST(eye_render, an_eye_in_the_wall_turns_its_iris_to_the_endoscope) {
  test::things_level level(true);  // 1280 x 720
  const char* env = std::getenv("PELLIMOR_THINGS_SHOTS");
  const std::filesystem::path shots = env ? std::filesystem::path(env) : std::filesystem::path(level.world.data_dir());
  std::filesystem::create_directories(shots);

  level.make_json({{"name", "render_settings"},
                   {"components", json::array({{{"type", "render_settings"}, {"m_ambient", {0.2, 0.09, 0.09}}, {"m_fog", true},
                                                {"m_fog_color", {0.03, 0.005, 0.01}}, {"m_fog_start", 2.0}, {"m_fog_end", 10}}})}});
  level.colon_tube();
  level.make_json({{"name", "3d_camera"},
                   {"layer", 8},
                   {"position", {0, 0, -1.5}},
                   {"components", json::array({{{"type", "rigid_body"}, {"m_is_kinematic", true}, {"m_use_gravity", false}},
                                               {{"type", "sphere_collider"}, {"m_radius", 0.2}},
                                               {{"type", "camera"}, {"m_field_of_view", 65}, {"m_near", 0.05}, {"m_far", 30},
                                                {"m_background", {0.03, 0.005, 0.01, 1}}},
                                               {{"type", "light"}, {"m_type", "spot"}, {"m_color", {1.0, 0.93, 0.86}},
                                                {"m_intensity", 2.0}, {"m_range", 11}, {"m_spot_angle", 85}},
                                               {{"type", "gameplay_camera"}, {"b_useMobile", false}}})}});
  // Sunk into the right-hand wall four units ahead, gazing along the bowel.
  auto& eye = level.make("things/eye", vec3(1.3f, -0.2f, 2.5f));
  eye.transform().set_local_scale(vec3(1.8f));
  level.step(3);
  const shot before = take_shot(shots / "eye_before.png");
  level.world.step_seconds(12.0);
  const shot after = take_shot(shots / "eye_staring.png");

  const vec3 gaze = eye.transform().rotation() * vec3(0, 0, 1);
  const vec3 to_camera = glm::normalize(vec3(0, 0, -1.5f) - eye.transform().position());
  std::printf("[ eye ] iris pixels before %d, after %d, gaze off the camera by %.1f degrees\n", iris(before), iris(after),
              glm::degrees(std::acos(std::min(1.0f, glm::dot(gaze, to_camera)))));
  EXPECT_GT(iris(after), 2 * iris(before) + 50);
}

}  // namespace
