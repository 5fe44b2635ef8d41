// Physics steps per second of a stretch of colon with things on it: riding the pulsating wall
// (nails and polyps fixed in it, settled coins), tumbling loose, and being flushed. The empty
// wall is the baseline, so the things' own share is the difference.
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cmath>

#include "platform/app/headless_world.hpp"
#include "platform/io/resources.hpp"
#include "platform/physics/rigid_body.hpp"
#include "platform/scene/scene_loader.hpp"
#include "platform/scene/scene_object.hpp"
#include "things/thing.hpp"

namespace {

using engine::vec3;
using nlohmann::json;

constexpr float c_radius = 1.75f;
constexpr float c_length = 40.0f;

struct level {
  engine::headless_world w{{.frame_time = 0.02}};
  std::vector<pellimor::thing*> things;

  level() {
    w.load_scene_json(
        {{"objects",
          json::array(
              {{{"name", "catalogues"},
                {"components", json::array({{{"type", "gameplay_gameobjects"}},
                                            {{"type", "gameplay_physics_materials"}},
                                            {{"type", "particle_fx"}}})}},
               {{"name", "3d_camera"}, {"position", {0, 0, -1}}, {"components", json::array({{{"type", "camera"}}})}},
               {{"name", "colon"},
                {"layer", 3},
                {"components",
                 json::array({{{"type", "rigid_body"}, {"m_is_kinematic", true}, {"m_use_gravity", false}},
                              {{"type", "mesh_renderer"},
                               {"m_mesh", {{"generator", "tube"},
                                           {"points", {{0, 0, 0}, {0, 0, c_length}}},
                                           {"smooth", false},
                                           {"radius", c_radius},
                                           {"segments", 20},
                                           {"rings_per_unit", 5}}}},
                              {{"type", "mesh_collider"}},
                              {{"type", "colon"}, {"m_kind", "colon"}}})}}})}});
    w.step();
  }

  // A thing on the wall floor at angle a (degrees from the bottom) and depth z.
  pellimor::thing& add(const std::string& tpl, float a, float z, float lift = 0.0f) {
    const float r = c_radius * std::cos(3.14159265f / 20.0f) - lift;
    const float rad = a * 3.14159265f / 180.0f;
    const vec3 at(r * std::sin(rad), -r * std::cos(rad), z);
    auto& o = engine::instantiate(*engine::resources::load_template("gameobjects/things/" + tpl), at,
                                  engine::math::euler(0, 0, a));
    things.push_back(o.get_component<pellimor::thing>());
    return *things.back();
  }
};

// 100 things riding the wall: a third each of nails (ride from the start), polyps (fixed, do
// not ride) and coins (settled, then ride).
void BM_riding_things(benchmark::State& state) {
  level l;
  const int n = static_cast<int>(state.range(0));
  const char* kinds[] = {"steel_nail", "polyp", "coin"};
  for (int i = 0; i < n; ++i) l.add(kinds[i % 3], static_cast<float>((i * 37) % 120 - 60), 2.0f + 0.35f * i, 0.05f);
  l.w.step_seconds(2.5);  // the coins settle
  for (auto _ : state) l.w.step();
  state.SetItemsProcessed(state.iterations());
  state.counters["steps_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_riding_things)->Arg(0)->Arg(100)->Unit(benchmark::kMicrosecond);

// 100 coins tumbling loose after a throw (contacts with the wall and each other).
void BM_loose_things(benchmark::State& state) {
  level l;
  for (int i = 0; i < 100; ++i) l.add("coin", static_cast<float>((i * 29) % 100 - 50), 2.0f + 0.35f * i, 0.3f);
  l.w.step();
  for (auto _ : state) {
    state.PauseTiming();
    for (auto* t : l.things) {
      t->m_rigidbody->set_is_kinematic(false);
      t->m_dynamic_start_time = 1e9f;  // keep them loose
    }
    state.ResumeTiming();
    l.w.step();
  }
  state.counters["steps_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_loose_things)->Unit(benchmark::kMicrosecond);

// 100 things being flushed: each step finds the flow direction, jitters the body and checks
// whether it is out of sight.
void BM_flushing_things(benchmark::State& state) {
  level l;
  for (int i = 0; i < 100; ++i) {
    auto& t = l.add("coin", static_cast<float>((i * 29) % 100 - 50), 2.0f + 0.1f * i, 0.3f);
    t.m_rigidbody->set_use_gravity(false);
  }
  l.w.step();
  for (auto* t : l.things) t->start_flush();
  for (auto _ : state) {
    state.PauseTiming();
    // Keep them in play, apart from each other: back on a grid in front of the camera.
    for (std::size_t i = 0; i < l.things.size(); ++i) {
      const float x = 0.5f * static_cast<float>(i % 5) - 1.0f, y = 0.5f * static_cast<float>((i / 5) % 5) - 1.0f;
      l.things[i]->m_rigidbody->set_position(vec3(x, y, 1.0f + 0.5f * static_cast<float>(i / 25)));
    }
    state.ResumeTiming();
    l.w.step();
  }
  state.counters["steps_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_flushing_things)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
