// Memory across repeated scene loads, drawn through the real GL path: the main menu and a
// gameplay step in turn, CYCLES times, printing what the process holds after each load. A
// scene that leaves something behind shows as a step up on every cycle. Several steps
// (comma-separated) are played in turn, one per cycle.
//
//   bench_scene_memory [CYCLES] [GAMEPLAY_SCENE,...] [SECONDS_IN_STEP]
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "platform/app/headless_world.hpp"
#include "platform/app/launch_options.hpp"
#include "platform/core/memory.hpp"
#include "platform/scene/scene_manager.hpp"

namespace {

double mb(std::uint64_t b) { return static_cast<double>(b) / (1024.0 * 1024.0); }

void report(int cycle, const char* scene, double first_rss, double first_heap) {
  const double rss = mb(engine::memory::resident_bytes()), heap = mb(engine::memory::heap_in_use_bytes());
  const double file = mb(engine::memory::file_resident_bytes());
  std::printf("%3d  %-18s rss %7.1f MB (%+5.1f %%)  of it files %5.1f MB  heap %7.1f MB (%+5.1f %%)\n", cycle,
              scene, rss, first_rss > 0 ? (rss / first_rss - 1.0) * 100.0 : 0.0, file, heap,
              first_heap > 0 ? (heap / first_heap - 1.0) * 100.0 : 0.0);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const int cycles = argc > 1 ? std::atoi(argv[1]) : 10;
  std::vector<std::string> steps;
  std::stringstream list(argc > 2 ? argv[2] : "level_1_1_scene");
  for (std::string s; std::getline(list, s, ',');) steps.push_back(s);
  const double seconds = argc > 3 ? std::atof(argv[3]) : 8.0;
  engine::headless_world w({.frame_time = 1.0 / 30.0, .rendering = true, .width = 1280, .height = 720});

  double menu_rss = 0, menu_heap = 0, step_rss = 0, step_heap = 0;
  for (int i = 1; i <= cycles; ++i) {
    engine::scene_manager::load_scene("main_menu_scene");
    w.step_seconds(3.0);
    report(i, "main_menu_scene", menu_rss, menu_heap);
    if (i == 1) menu_rss = mb(engine::memory::resident_bytes()), menu_heap = mb(engine::memory::heap_in_use_bytes());
    const std::string& step = steps[static_cast<std::size_t>(i - 1) % steps.size()];
    auto launch = engine::current_launch();
    launch.extra["--gameplay-scene"] = step;
    engine::set_current_launch(launch);
    engine::scene_manager::load_scene("level_base_scene");
    w.step_seconds(seconds);
    report(i, step.c_str(), step_rss, step_heap);
    if (i == 1) step_rss = mb(engine::memory::resident_bytes()), step_heap = mb(engine::memory::heap_in_use_bytes());
  }
  std::printf("peak rss %.1f MB\n", mb(engine::memory::peak_resident_bytes()));
  return 0;
}
