// Time of the sound synthesis tool's full run (every recipe, written to disk), as the build
// pays it on each clean build: on one thread and on the two cores of the smallest machine.
#include "../tools/sound_synth/recipe_loader.hpp"
#include "../tools/sound_synth/synth_runner.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

fs::path scratch_folder() { return fs::temp_directory_path() / ("sound_synth_bench_" + std::to_string(::getpid())); }

void full_run(benchmark::State& state) {
    const fs::path out = scratch_folder();
    double audio = 0.0;
    for (auto _ : state) {
        const auto report = sound_synth::synth_runner::run(SOUND_SYNTH_RECIPE_DIR, out, static_cast<unsigned>(state.range(0)));
        audio = report.audio_seconds;
    }
    state.counters["audio_s"] = audio;
    fs::remove_all(out);
}
BENCHMARK(full_run)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void load_recipes(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(sound_synth::recipe_loader::load_folder(SOUND_SYNTH_RECIPE_DIR));
}
BENCHMARK(load_recipes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
