#include "platform/app/app.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include <SDL.h>

#include "platform/app/engine_loop.hpp"
#include "platform/app/launch_options.hpp"
#include "platform/app/sdl_events.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/display/display.hpp"
#include "platform/input/input.hpp"
#include "platform/input/input_recorder.hpp"
#include "platform/input/scripted_input.hpp"
#include "platform/io/file_system.hpp"
#include "platform/render/render_device.hpp"
#include "platform/scene/data_error.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/world.hpp"

namespace engine {
namespace {

SDL_Window* open_window(const launch_options& o) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // Cameras draw into their own targets; the window only shows them, so it tests no depth.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (o.headless) flags |= SDL_WINDOW_HIDDEN;
  return SDL_CreateWindow("Pellimor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
}

// Frames a second while the game is minimised or without focus: enough for menus, music and a
// prompt return, and close to nothing for the battery.
constexpr int c_background_rate = 10;

// How long a real-time frame should take at least. The frame-rate target when one is set;
// else the display's refresh, unless the frame already waited for it in a vertical-sync swap
// (without vsync, or when a minimised window or an unchanged frame presented nothing, the
// loop would otherwise spin as fast as it can).
double frame_budget() {
  SDL_Window* window = display::control::window();
  const bool minimised = window && (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED);
  if (minimised || !display::has_focus()) return 1.0 / c_background_rate;
  if (const int fps = display::target_frame_rate(); fps > 0) return 1.0 / fps;
  const auto* device = render_device::current();
  if (device && device->last_frame_presented() && SDL_GL_GetSwapInterval() != 0) return 0.0;
  return 1.0 / std::max(display::current_resolution().refresh_rate, 1);
}

// The time the next frame advances by: the fixed frame time, a recorded run's own, or real time.
struct frame_clock {
  double fixed = 0.0;
  const input::scripted_input* script = nullptr;
  double last_dt = 0.0;
};

int run_frames(const launch_options& o, engine_loop& loop, const bool& quit_scene_reached, frame_clock& clock, long long& frames) {
  int exit_code = 0;
  std::string first = o.scene;
  if (first.empty()) {
    const auto& list = scene_manager::scene_list();
    if (list.empty()) throw data_error("scenes/scene_list.json: no scenes listed");
    first = list.front();
  }
  if (!scene_manager::scene_exists(first)) {
    std::fprintf(stderr, "pellimor: no scene named \"%s\"\n", first.c_str());
    exit_code = 2;
  } else {
    scene_manager::load_scene_now(first);
    auto last = std::chrono::steady_clock::now();
    frames = 0;
    while (!display::quit_requested() && !quit_scene_reached && (o.frames < 0 || frames < o.frames)) {
      double dt = clock.fixed;
      auto now = std::chrono::steady_clock::now();
      if (dt <= 0.0 && clock.script) dt = clock.script->frame_time(static_cast<std::uint64_t>(frames)).value_or(0.0);
      if (dt <= 0.0) dt = std::chrono::duration<double>(now - last).count();
      last = now;
      clock.last_dt = dt;
      loop.frame(dt);
      ++frames;
      if (clock.fixed <= 0.0) {
        const auto budget = std::chrono::duration<double>(frame_budget());
        const auto spent = std::chrono::steady_clock::now() - now;
        if (spent < budget) std::this_thread::sleep_for(budget - spent);
      }
    }
  }
  return exit_code;
}

int run(const launch_options& o, const std::vector<std::string>& args) {
  set_current_launch(o);
  // A recorded timeline brings the seed and frame times its run had, unless the command line says.
  std::optional<input::scripted_input> script;
  if (!o.input_script.empty()) script = input::scripted_input::from_file(o.input_script);
  frame_clock clock;
  clock.fixed = o.fixed_frame_time;
  if (script) {
    if (clock.fixed <= 0.0) clock.fixed = script->fixed_frame_time().value_or(0.0);
    clock.script = &*script;
  }
  if (o.seed)
    random::seed(*o.seed);
  else if (script && script->seed())
    random::seed(*script->seed());
  if (!o.data_dir.empty()) io::set_persistent_data_path(o.data_dir);
  const bool rendering = !o.no_render;
  if (o.headless && rendering) setenv("SDL_VIDEODRIVER", "offscreen", 0);

  Uint32 sdl_flags = SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER | SDL_INIT_TIMER;
  if (rendering) sdl_flags |= SDL_INIT_VIDEO;
  if (SDL_Init(sdl_flags) != 0) {
    std::fprintf(stderr, "pellimor: cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  SDL_Window* window = nullptr;
  if (rendering) {
    window = open_window(o);
    if (!window) {
      std::fprintf(stderr, "pellimor: cannot open a window: %s\n", SDL_GetError());
      SDL_Quit();
      return 1;
    }
    display::control::attach_window(window);
  } else {
    display::control::set_size(o.width, o.height);
  }
  // On a desktop the mouse is there; a touch screen is assumed too, as on the phone.
  input::control::set_devices(true, true, true);
  if (!o.input_script.empty() || o.headless) SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "0");
  sdl_events::open_gamepads();

  std::unique_ptr<input::input_recorder> recorder;
  if (!o.record_input.empty()) {
    // The replay's command line: this one without the recording, any timeline it replayed, and
    // the seed and frame time that the recording carries itself.
    std::vector<std::string> replay_args;
    for (std::size_t i = 0; i < args.size(); ++i) {
      const std::string& a = args[i];
      if ((a == "--record-input" || a == "--input-script" || a == "--seed" || a == "--fixed-frame-time") &&
          i + 1 < args.size()) {
        ++i;
        continue;
      }
      replay_args.push_back(args[i]);
    }
    recorder = std::make_unique<input::input_recorder>(o.record_input, random::current_seed(), clock.fixed, replay_args);
  }

  int exit_code = 0;
  bool quit_scene_reached = false;
  {
    engine_loop loop(o, rendering);
    loop.set_input_feed([&](std::uint64_t frame) {
      if (recorder) recorder->begin_frame(frame, clock.last_dt);
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
        // A scripted run ignores the real devices so that it replays exactly.
        if (!script || e.type == SDL_QUIT) sdl_events::handle(e);
      }
      if (script && !script->apply(frame)) display::quit();
    });
    // "NAME:N": the N-th time it loads (a run that comes back to where it began).
    std::string quit_name = o.quit_on_scene;
    int quit_loads_left = 1;
    if (const auto colon = quit_name.rfind(':'); colon != std::string::npos) {
      quit_loads_left = std::max(1, std::atoi(quit_name.c_str() + colon + 1));
      quit_name.resize(colon);
    }
    scene_manager::add_loaded_listener([&](const std::string& name) {
      // The one line that tells a scene load; runs of the binary read it.
      std::fprintf(stderr, "scene: %s\n", name.c_str());
      if (!quit_name.empty() && name == quit_name && --quit_loads_left == 0) quit_scene_reached = true;
    });

    try {
      long long frames = 0;
      exit_code = run_frames(o, loop, quit_scene_reached, clock, frames);
      if (auto* device = render_device::current(); device && device->screenshot_pending() && exit_code == 0) {
        // Asked for and never drawn: a failed run, not a quiet one.
        const std::string which = o.screenshot_frame > 0 ? "frame " + std::to_string(o.screenshot_frame) : "the last frame";
        log::error("screenshot: " + which + " was never drawn (the run ended after " + std::to_string(frames) +
                   " frames); nothing written to " + o.screenshot);
        exit_code = 5;
      }
    } catch (const data_error& e) {
      std::fprintf(stderr, "pellimor: bad game data: %s\n", e.what());
      exit_code = 3;
    } catch (const std::exception& e) {
      // Any other fault while a scene loads or runs ends the run cleanly, not in a core dump.
      std::fprintf(stderr, "pellimor: the game stopped on an error: %s\n", e.what());
      exit_code = 4;
    }
    world::instance().reset();
  }
  if (recorder) {
    std::string why;
    if (recorder->write(&why))
      std::fprintf(stderr, "pellimor: inputs recorded in %s\n", o.record_input.c_str());
    else
      std::fprintf(stderr, "pellimor: the input recording was not written: %s\n", why.c_str());
    recorder.reset();
  }
  sdl_events::close();
  if (window) SDL_DestroyWindow(window);
  SDL_Quit();
  return exit_code;
}

}  // namespace

int run_app(const std::vector<std::string>& args) {
  std::string error;
  bool help = false;
  auto o = parse_launch_options(args, error, help);
  if (help) {
    std::fputs(launch_help().c_str(), stdout);
    return 0;
  }
  if (!o) {
    std::fprintf(stderr, "pellimor: %s\n%s", error.c_str(), launch_help().c_str());
    return 2;
  }
  try {
    return run(*o, args);
  } catch (const data_error& e) {
    std::fprintf(stderr, "pellimor: bad game data: %s\n", e.what());
    return 3;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "pellimor: the game stopped on an error: %s\n", e.what());
    return 4;
  }
}

int run_app(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return run_app(args);
}

}  // namespace engine
