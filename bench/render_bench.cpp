// Frame cost of the renderer on a moving wall: a 20,000-vertex mesh whose positions and colours
// are rewritten and uploaded every frame, drawn by a lit camera into an 853x480 point-filtered
// target, dithered, and shown on the window. Run with LP_NUM_THREADS=2 to see the phone-like
// two-core case on llvmpipe.
#include <cmath>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "platform/app/headless_world.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/image_effect.hpp"
#include "platform/render/light.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/mesh_generator.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/render_settings.hpp"
#include "platform/render/render_texture.hpp"
#include "platform/render/screen_blit.hpp"
#include "platform/scene/scene_object.hpp"

namespace {

// Sets up a complete scene, then times frames in which the wall is deformed on the CPU and the
// world is stepped once. The camera draws into the off-screen target and the screen object shows
// that target, so both passes count towards a frame. The two registered benchmarks differ only in
// the dither flag, so the gap between them is the cost of the image effect.
void frame_with_moving_wall(benchmark::State& state, bool dither) {
  engine::headless_world w({.frame_time = 1.0 / 60.0, .rendering = true, .width = 1280, .height = 720});
  auto& env = w.create("env");
  auto* rs = env.add_component<engine::render_settings>();
  rs->m_fog = true;
  rs->m_fog_end = 20.0f;

  engine::render_texture target(853, 480, true);
  auto& cam_obj = w.create("camera");
  auto* cam = cam_obj.add_component<engine::camera>();
  cam->m_target_texture = &target;
  if (dither) cam_obj.add_component<engine::image_effect>();
  // Sits on the camera's own object, so the light shares its position and direction.
  auto* spot = cam_obj.add_component<engine::light>();
  spot->m_type = engine::light_type::spot;
  spot->m_spot_angle = 80.0f;
  spot->m_range = 15.0f;
  w.create("screen").add_component<engine::screen_blit>()->m_texture = &target;

  // 40 columns x 500 rings: 20,000 vertices.
  auto& wall = w.create("wall");
  auto* mr = wall.add_component<engine::mesh_renderer>();
  mr->set_shared_mesh(engine::mesh_generator::shared(
      {{"generator", "tube"}, {"points", {{0, 0, -1}, {0, 0, 30}}}, {"radius", 2.0}, {"segments", 39}, {"rings", 500}},
      "bench"));
  mr->m_material = engine::material::load("materials/colon_wall");
  engine::mesh* m = mr->mesh();
  // A copy, not a reference: each frame offsets these resting positions, so the displacement never
  // builds up over a long run.
  const std::vector<engine::vec3> rest = m->vertices();
  const std::size_t n = rest.size();
  w.step(2);  // shaders built, textures uploaded

  float t = 0.0f;
  for (auto _ : state) {
    // Advances by the world's own frame time, so the wave moves at the same speed however long a
    // frame takes to compute.
    t += 1.0f / 60.0f;
    auto& v = m->edit_vertices();
    auto& c = m->edit_colors();
    for (std::size_t i = 0; i < n; ++i) {
      const engine::vec3& p = rest[i];
      // The phase depends on the position, so neighbouring vertices move out of step; no vertex
      // strays more than 0.056 in x or 0.04 in y and z.
      v[i] = p + engine::vec3(std::sin(1.875f * t + p.x) * 0.056f, std::sin(2.19f * t + p.z) * 0.04f,
                              std::sin(1.56f * t + p.y) * 0.04f);
      c[i] = engine::color(0.85f, 0.4f + 0.1f * std::sin(t + p.z), 0.4f, 0.25f);
    }
    // The vertices have moved, so bounds from the previous frame may no longer enclose them.
    m->recalculate_bounds();
    w.step(1);
  }
  // A rate counter is divided by the elapsed time: 180 frames in 3 seconds report 60.
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["vertices"] = static_cast<double>(n);
}

void bm_wall_dithered(benchmark::State& s) { frame_with_moving_wall(s, true); }
void bm_wall_plain(benchmark::State& s) { frame_with_moving_wall(s, false); }

}  // namespace

BENCHMARK(bm_wall_dithered)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(bm_wall_plain)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK_MAIN();
