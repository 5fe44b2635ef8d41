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
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "platform/app/engine_loop.hpp"
#include "platform/app/launch_options.hpp"
#include "platform/app/sdl_events.hpp"
#include "platform/core/log.hpp"
#include "platform/core/memory.hpp"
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

#ifndef __EMSCRIPTEN__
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
#endif

// The time the next frame advances by: the fixed frame time, a recorded run's own, or real time.
struct frame_clock {
  double fixed = 0.0;
  const input::scripted_input* script = nullptr;
  double last_dt = 0.0;
};

// Everything a run holds from its first frame to its last. The desktop runs the frames in a loop;
// the browser calls for them one at a time, after the function that began the run has returned.
struct session {
  launch_options options;
  std::vector<std::string> args;
  std::optional<input::scripted_input> script;
  frame_clock clock;
  SDL_Window* window = nullptr;
  std::unique_ptr<input::input_recorder> recorder;
  std::unique_ptr<engine_loop> loop;
  std::string quit_name;
  int quit_loads_left = 1;
  bool quit_scene_reached = false;
  bool sdl_started = false;
  long long frames = 0;
  std::chrono::steady_clock::time_point last;
  int exit_code = 0;
};

// Runs `fn`, turning a fault of the game's data or code into the run's exit code.
template <class F> bool guarded(session& s, F&& fn) {
  try {
    fn();
    return true;
  } catch (const data_error& e) {
    std::fprintf(stderr, "pellimor: bad game data: %s\n", e.what());
    s.exit_code = 3;
  } catch (const std::exception& e) {
    // Any other fault while a scene loads or runs ends the run cleanly, not in a core dump.
    std::fprintf(stderr, "pellimor: the game stopped on an error: %s\n", e.what());
    s.exit_code = 4;
  }
  return false;
}

// Opens the devices and loads the first scene; false when the run ends before its first frame.
bool begin(session& s) {
  const launch_options& o = s.options;
  set_current_launch(o);
  // A recorded timeline brings the seed and frame times its run had, unless the command line says.
  if (!o.input_script.empty()) s.script = input::scripted_input::from_file(o.input_script);
  s.clock.fixed = o.fixed_frame_time;
  if (s.script) {
    if (s.clock.fixed <= 0.0) s.clock.fixed = s.script->fixed_frame_time().value_or(0.0);
    s.clock.script = &*s.script;
  }
  if (o.seed)
    random::seed(*o.seed);
  else if (s.script && s.script->seed())
    random::seed(*s.script->seed());
  if (!o.data_dir.empty()) io::set_persistent_data_path(o.data_dir);
  const bool rendering = !o.no_render;
  if (o.headless && rendering) setenv("SDL_VIDEODRIVER", "offscreen", 0);

  Uint32 sdl_flags = SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER | SDL_INIT_TIMER;
  if (rendering) sdl_flags |= SDL_INIT_VIDEO;
  if (SDL_Init(sdl_flags) != 0) {
    std::fprintf(stderr, "pellimor: cannot start SDL: %s\n", SDL_GetError());
    s.exit_code = 1;
    return false;
  }
  s.sdl_started = true;
  if (rendering) {
    s.window = open_window(o);
    if (!s.window) {
      std::fprintf(stderr, "pellimor: cannot open a window: %s\n", SDL_GetError());
      s.exit_code = 1;
      return false;
    }
    display::control::attach_window(s.window);
  } else {
    display::control::set_size(o.width, o.height);
  }
  // On a desktop the mouse is there; a touch screen is assumed too, as on the phone.
  input::control::set_devices(true, true, true);
  if (!o.input_script.empty() || o.headless) SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "0");
  sdl_events::open_gamepads();

  if (!o.record_input.empty()) {
    // The replay's command line: this one without the recording, any timeline it replayed, and
    // the seed and frame time that the recording carries itself.
    std::vector<std::string> replay_args;
    for (std::size_t i = 0; i < s.args.size(); ++i) {
      const std::string& a = s.args[i];
      if ((a == "--record-input" || a == "--input-script" || a == "--seed" || a == "--fixed-frame-time") &&
          i + 1 < s.args.size()) {
        ++i;
        continue;
      }
      replay_args.push_back(s.args[i]);
    }
    s.recorder = std::make_unique<input::input_recorder>(o.record_input, random::current_seed(), s.clock.fixed, replay_args);
  }

  s.loop = std::make_unique<engine_loop>(o, rendering);
  s.loop->set_input_feed([&s](std::uint64_t frame) {
    if (s.recorder) s.recorder->begin_frame(frame, s.clock.last_dt);
    sdl_events::begin_frame();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      // A scripted run ignores the real devices so that it replays exactly.
      if (!s.script || e.type == SDL_QUIT) sdl_events::handle(e);
    }
    if (s.script && !s.script->apply(frame)) display::quit();
  });
  // "NAME:N": the N-th time it loads (a run that comes back to where it began).
  s.quit_name = o.quit_on_scene;
  if (const auto colon = s.quit_name.rfind(':'); colon != std::string::npos) {
    s.quit_loads_left = std::max(1, std::atoi(s.quit_name.c_str() + colon + 1));
    s.quit_name.resize(colon);
  }
  scene_manager::add_loaded_listener([&s](const std::string& name) {
    // The one line that tells a scene load; runs of the binary read it.
    std::fprintf(stderr, "scene: %s\n", name.c_str());
    if (!s.quit_name.empty() && name == s.quit_name && --s.quit_loads_left == 0) s.quit_scene_reached = true;
  });

  return guarded(s, [&] {
    std::string first = o.scene;
    if (first.empty()) {
      const auto& list = scene_manager::scene_list();
      if (list.empty()) throw data_error(scene_manager::no_scenes_reason());
      first = list.front();
    }
    if (!scene_manager::scene_exists(first)) {
      std::fprintf(stderr, "pellimor: no scene named \"%s\"\n", first.c_str());
      s.exit_code = 2;
      return;
    }
    scene_manager::load_scene_now(first);
    s.last = std::chrono::steady_clock::now();
  }) && s.exit_code == 0;
}

bool running(const session& s) {
  return !display::quit_requested() && !s.quit_scene_reached && (s.options.frames < 0 || s.frames < s.options.frames);
}

// One frame; false when the run is over.
bool step(session& s) {
  if (!running(s)) return false;
  const auto now = std::chrono::steady_clock::now();
  double dt = s.clock.fixed;
  if (dt <= 0.0 && s.clock.script) dt = s.clock.script->frame_time(static_cast<std::uint64_t>(s.frames)).value_or(0.0);
  if (dt <= 0.0) dt = std::chrono::duration<double>(now - s.last).count();
  s.last = now;
  s.clock.last_dt = dt;
  if (!guarded(s, [&] { s.loop->frame(dt); })) return false;
  ++s.frames;
  return running(s);
}

// Ends the run: the checks of its last frame, the recording, the devices. Returns the exit code.
int finish(session& s) {
  if (auto* device = render_device::current(); device && device->screenshot_pending() && s.exit_code == 0) {
    // Asked for and never drawn: a failed run, not a quiet one.
    const std::string which = s.options.screenshot_frame > 0 ? "frame " + std::to_string(s.options.screenshot_frame) : "the last frame";
    log::error("screenshot: " + which + " was never drawn (the run ended after " + std::to_string(s.frames) +
               " frames); nothing written to " + s.options.screenshot);
    s.exit_code = 5;
  }
  if (s.loop) {
    world::instance().reset();
    s.loop.reset();
  }
  if (s.recorder) {
    std::string why;
    if (s.recorder->write(&why))
      std::fprintf(stderr, "pellimor: inputs recorded in %s\n", s.options.record_input.c_str());
    else
      std::fprintf(stderr, "pellimor: the input recording was not written: %s\n", why.c_str());
    s.recorder.reset();
  }
  sdl_events::close();
  if (s.window) SDL_DestroyWindow(s.window);
  s.window = nullptr;
  if (s.sdl_started) SDL_Quit();
  s.sdl_started = false;
  return s.exit_code;
}

#ifdef __EMSCRIPTEN__
extern "C" {
// The page covers the game (a phone held upright) or shows it again: to the game, its window
// hidden or shown.
EMSCRIPTEN_KEEPALIVE void pellimor_page_shown(int shown) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = shown ? SDL_WINDOWEVENT_SHOWN : SDL_WINDOWEVENT_HIDDEN;
  SDL_PushEvent(&e);
}

// What the game's heap holds, for the page's measurements (the browser sees only the memory's
// size, which never shrinks).
EMSCRIPTEN_KEEPALIVE double pellimor_heap_in_use_bytes() { return static_cast<double>(memory::heap_in_use_bytes()); }
}

void browser_frame(void* arg) {
  auto* s = static_cast<session*>(arg);
  if (step(*s)) return;
  emscripten_cancel_main_loop();
  const int code = finish(*s);
  delete s;
  // The page shows the end of a run (a test reads the code).
  EM_ASM({ if (Module.onGameExit) Module.onGameExit($0); }, code);
}
#endif

int run(const launch_options& o, const std::vector<std::string>& args) {
  auto s = std::make_unique<session>();
  s->options = o;
  s->args = args;
  bool ok = false;
  try {
    ok = begin(*s);
  } catch (...) {
    finish(*s);
    throw;
  }
  if (!ok) return finish(*s);
#ifdef __EMSCRIPTEN__
  // The browser draws when it is ready for a frame; returning hands the run over to it.
  emscripten_set_main_loop_arg(browser_frame, s.release(), 0, 0);
  return 0;
#else
  while (step(*s)) {
    if (s->clock.fixed <= 0.0) {
      const auto budget = std::chrono::duration<double>(frame_budget());
      const auto spent = std::chrono::steady_clock::now() - s->last;
      if (spent < budget) std::this_thread::sleep_for(budget - spent);
    }
  }
  return finish(*s);
#endif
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
  // Starts at 1 to leave out the program name.
  for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
  return run_app(args);
}

}  // namespace engine
