// One physics step of a level-sized scene: a 20,000-vertex colon wall (static triangle mesh),
// 100 small dynamic things resting on it, and the 200 ray casts of a busy frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <vector>

#include "platform/app/headless_world.hpp"
#include "platform/physics/box_collider.hpp"
#include "platform/physics/mesh_collider.hpp"
#include "platform/physics/physics.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/physics/sphere_collider.hpp"
#include "platform/scene/scene_object.hpp"

namespace {

using engine::vec3;

// Builds one shared scene on first use and times stepping, ray casts and collider building in it.
// The level constructor makes the tube mesh, drops small bodies into it, simulates until they
// settle and then draws up a fixed set of rays. The step benchmarks move those same bodies on, so
// each one starts from the state that earlier runs left behind.
constexpr int sides = 40;
constexpr int rings = 500;  // 20,000 vertices
constexpr float radius = 2.0f;
constexpr float ring_step = 0.2f;
// Bit n selects layer n: 1 + 8 + 2048 = 2057.
constexpr std::uint32_t scan_mask = 2057;  // the layers "default" (0), "colon" (3) and "obstruction" (11), as the instruments aim

// Wall, debris and rays all take their centre from here, so they follow the same bend, at most 3
// units to either side in x.
vec3 axis_at(float z) { return {3.0f * std::sin(z / 15.0f), 0.0f, z}; }

struct colon_mesh {
  std::vector<vec3> vertices;
  std::vector<std::uint32_t> triangles;
};

// A bowel-like tube bending gently along z.
colon_mesh make_colon() {
  colon_mesh m;
  m.vertices.reserve(sides * rings);
  for (int r = 0; r < rings; ++r) {
    const vec3 c = axis_at(static_cast<float>(r) * ring_step);
    for (int s = 0; s < sides; ++s) {
      const float a = 6.2831853f * static_cast<float>(s) / sides;
      // Three bumps around the ring, turned a little further on each ring, vary the radius between
      // 1.9 and 2.1.
      const float wobble = 1.0f + 0.05f * std::sin(3.0f * a + 0.7f * static_cast<float>(r));
      m.vertices.push_back(c + vec3(std::cos(a), std::sin(a), 0.0f) * (radius * wobble));
    }
  }
  // The modulo joins the last column to the first: at(1, 40) is 40, the same vertex as at(1, 0),
  // so the tube closes without duplicate vertices.
  auto at = [](int r, int s) { return static_cast<std::uint32_t>(r * sides + (s % sides)); };
  for (int r = 0; r + 1 < rings; ++r)
    for (int s = 0; s < sides; ++s)
      m.triangles.insert(m.triangles.end(), {at(r, s), at(r + 1, s), at(r + 1, s + 1), at(r, s), at(r + 1, s + 1), at(r, s + 1)});
  return m;
}

struct level {
  std::unique_ptr<engine::headless_world> world;
  std::vector<engine::rigid_body*> things;
  std::vector<vec3> ray_origins;
  std::vector<vec3> ray_directions;

  level() {
    world = std::make_unique<engine::headless_world>(engine::headless_world::settings{.frame_time = 0.02});
    auto mesh = make_colon();
    auto& colon = world->create("colon");
    colon.set_layer(3);
    colon.add_component<engine::mesh_collider>()->set_mesh(mesh.vertices, mesh.triangles);
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> u(-1.0f, 1.0f);
    for (int i = 0; i < 100; ++i) {
      auto& o = world->create("debris_" + std::to_string(i));
      // Runs from z = 2 to 96.05, inside the wall's 0 to 99.8, so nothing starts beyond an open
      // end.
      const float z = 2.0f + static_cast<float>(i) * 0.95f;
      o.transform().set_position(axis_at(z) + vec3(0.6f * u(rng), -1.2f, 0.2f * u(rng)));
      if (i % 2)
        o.add_component<engine::sphere_collider>()->set_radius(0.12f);
      else
        o.add_component<engine::box_collider>()->set_size(vec3(0.2f, 0.15f, 0.25f));
      auto* rb = o.add_component<engine::rigid_body>();
      rb->set_drag(0.5f);
      rb->set_angular_drag(2.0f);
      things.push_back(rb);
    }
    // Let them fall and come to rest on the wall (most are asleep by then).
    for (int i = 0; i < 1000; ++i) engine::physics::simulate(0.02f);
    for (int i = 0; i < 200; ++i) {
      const float z = 1.0f + static_cast<float>(i) * 0.48f;
      ray_origins.push_back(axis_at(z) + vec3(0.3f * u(rng), 0.3f * u(rng), 0.0f));
      // The z part lies between -0.5 and 1.5 before normalizing, so most rays look forward along
      // the tube and about a quarter look back.
      ray_directions.push_back(glm::normalize(vec3(u(rng), u(rng), 0.5f + u(rng))));
    }
  }
  int cast_rays() const {
    int hits = 0;
    engine::raycast_hit hit;
    for (std::size_t i = 0; i < ray_origins.size(); ++i)
      hits += engine::physics::raycast(ray_origins[i], ray_directions[i], 5.5f, scan_mask, hit) ? 1 : 0;
    return hits;
  }
};

level& the_level() {
  // Kept for the whole process: the library may call a benchmark function several times while
  // choosing an iteration count, and the settling steps must not be repeated for each call.
  static level l;
  return l;
}

void BM_step_resting(benchmark::State& state) {
  auto& l = the_level();
  int asleep = 0;
  for (auto* t : l.things) asleep += t->is_sleeping() ? 1 : 0;
  for (auto _ : state) engine::physics::simulate(0.02f);
  state.counters["asleep"] = asleep;
}
BENCHMARK(BM_step_resting)->Unit(benchmark::kMicrosecond);

void BM_step_awake(benchmark::State& state) {
  auto& l = the_level();
  for (auto _ : state) {
    // Woken inside the timed loop, because bodies that come to rest could fall asleep again
    // between steps.
    for (auto* t : l.things) t->wake_up();
    engine::physics::simulate(0.02f);
  }
}
BENCHMARK(BM_step_awake)->Unit(benchmark::kMicrosecond);

void BM_raycasts_200(benchmark::State& state) {
  auto& l = the_level();
  int hits = 0;
  for (auto _ : state) hits = l.cast_rays();
  state.counters["hits"] = hits;
}
BENCHMARK(BM_raycasts_200)->Unit(benchmark::kMicrosecond);

void BM_step_and_200_rays(benchmark::State& state) {
  auto& l = the_level();
  for (auto _ : state) {
    for (auto* t : l.things) t->wake_up();
    engine::physics::simulate(0.02f);
    benchmark::DoNotOptimize(l.cast_rays());
  }
}
BENCHMARK(BM_step_and_200_rays)->Unit(benchmark::kMicrosecond);

// Building the wall's collider once, as a level does when it starts.
void BM_build_colon_collider(benchmark::State& state) {
  auto& l = the_level();
  auto mesh = make_colon();
  auto& o = l.world->create("second_colon");
  // Well clear of the first wall, which reaches little more than 5 units from x = 0.
  o.transform().set_position({100, 0, 0});
  auto* mc = o.add_component<engine::mesh_collider>();
  for (auto _ : state) {
    mc->set_mesh(mesh.vertices, mesh.triangles);
    engine::physics::sync_transforms();
  }
  // The shared world outlives this call, so the extra wall is switched off before other benchmarks
  // use it.
  o.set_active(false);
}
BENCHMARK(BM_build_colon_collider)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
