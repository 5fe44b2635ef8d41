// The colon's physics step (every vertex displaced, written to the mesh, bounds updated) on a
// level-sized wall, beside the time to copy the vertex array once: the memory floor of a step
// that must rewrite the whole array.
#include <cstring>
#include <memory>
#include <vector>

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include "colon/colon.hpp"
#include "platform/app/headless_world.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/mesh_generator.hpp"
#include "platform/render/mesh_renderer.hpp"

namespace {

using nlohmann::json;

// A 100-unit colon with bends and folds at the given resolution.
json level_tube(int segments, float rings_per_unit) {
  return {{"generator", "tube"},
          {"points", json::array({{0, 0, 0}, {1, 0.5, 20}, {-2, 0, 40}, {0, -1, 60}, {3, 0, 80}, {2, 1, 100}})},
          {"radius", 1.75},
          {"segments", segments},
          {"rings_per_unit", rings_per_unit},
          {"noise", 0.09},
          {"folds", {{"spacing", 2.6}, {"depth", 0.3}}}};
}

struct wall {
  engine::headless_world w{{.frame_time = 0.02}};
  pellimor::colon* c = nullptr;
  explicit wall(const json& tube) {
    auto& o = w.create("colon");
    o.set_active(false);
    auto* mr = o.add_component<engine::mesh_renderer>();
    mr->set_shared_mesh(std::shared_ptr<engine::mesh>(engine::mesh_generator::build(tube, "colon bench")));
    mr->set_shared_material(engine::material::shared_from_json({{"shader", "colon_wall"}}, "colon bench"));
    c = o.add_component<pellimor::colon>();
    c->m_elastic_curve = engine::animation_curve::linear(0, 1, 1, 0);
    o.set_active(true);
    w.step();
  }
};

void set_counters(benchmark::State& state, std::size_t vertices) {
  const auto bytes = static_cast<std::int64_t>(vertices * sizeof(engine::vec3));
  state.SetBytesProcessed(state.iterations() * bytes);
  state.counters["vertices"] = static_cast<double>(vertices);
}

void colon_physics_step(benchmark::State& state) {
  wall wl(level_tube(static_cast<int>(state.range(0)), static_cast<float>(state.range(1))));
  if (state.range(2)) {
    // A wall held by the grabber: the pull term is added too.
    wl.c->compute_grab_weights(wl.c->m_input_vertices[wl.c->m_input_vertices.size() / 2]);
    wl.c->m_grab_vector = engine::vec3(0.2f, 0.5f, 0.1f);
  }
  for (auto _ : state) {
    wl.c->fixed_update();
    benchmark::DoNotOptimize(wl.c->m_ouput_vertices.data());
    benchmark::ClobberMemory();
  }
  set_counters(state, wl.c->m_input_vertices.size());
}

// Copying the same vertex array once: what any step that rewrites every vertex must pay.
void memory_floor(benchmark::State& state) {
  wall wl(level_tube(static_cast<int>(state.range(0)), static_cast<float>(state.range(1))));
  const std::vector<engine::vec3> src = wl.c->m_input_vertices;
  std::vector<engine::vec3> dst(src.size());
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), src.size() * sizeof(engine::vec3));
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
  set_counters(state, src.size());
}

// Segments around, rings per unit, held by the grabber.
BENCHMARK(colon_physics_step)->Args({16, 4, 0})->Args({20, 5, 0})->Args({20, 5, 1})->Args({32, 8, 0});
BENCHMARK(memory_floor)->Args({16, 4, 0})->Args({20, 5, 0})->Args({32, 8, 0});

}  // namespace

BENCHMARK_MAIN();
