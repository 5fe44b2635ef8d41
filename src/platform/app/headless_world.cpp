/*
 * Sets up the shared engine state for one run and owns the loop that steps it. Construction resets
 * the world, scenes, time, input and quit state, publishes launch options and a data folder,
 * optionally opens a hidden window, and creates the loop last because its services read all of
 * these. Destruction goes the other way. The state is process-wide, so two of these objects alive
 * at once would reset each other's world.
 */
#include "platform/app/headless_world.hpp"

#include <atomic>
#include <cstdlib>
#include <filesystem>

#include <SDL.h>
#include <unistd.h>

#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/display/display.hpp"
#include "platform/input/input.hpp"
#include "platform/io/file_system.hpp"
#include "platform/scene/scene_loader.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/world.hpp"

namespace engine {

headless_world::headless_world() : headless_world(settings{}) {}

headless_world::headless_world(settings s) : m_settings(std::move(s)) {
  world::instance().reset();
  scene_manager::reset();
  time::control::reset();
  input::control::reset();
  display::control::reset_quit();
  random::seed(m_settings.seed);
  m_data_dir = m_settings.data_dir;
  if (m_data_dir.empty()) {
    static std::atomic<int> counter{0};
    // Process id plus counter keeps folders apart between processes and within one; a leftover
    // folder from a reused id is removed first.
    auto dir = std::filesystem::temp_directory_path() /
               ("pellimor_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    m_data_dir = dir.string();
    m_own_data_dir = true;
  }
  io::set_persistent_data_path(m_data_dir);
  launch_options o;
  o.headless = true;
  o.no_render = !m_settings.rendering;
  o.width = m_settings.width;
  o.height = m_settings.height;
  o.data_dir = m_data_dir;
  set_current_launch(o);
  if (m_settings.rendering) {
    // The final 0 keeps a video driver already set in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
      m_sdl_video = true;
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
      SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
      SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
      SDL_Window* w = SDL_CreateWindow("test", 0, 0, o.width, o.height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
      m_window = w;
      display::control::attach_window(w);
    }
  } else {
    display::control::set_size(o.width, o.height);
  }
  // If video or the window could not be opened, the loop runs without rendering instead of
  // failing.
  m_loop = std::make_unique<engine_loop>(o, m_settings.rendering && m_window);
}

headless_world::~headless_world() {
  world::instance().reset();
  scene_manager::reset();
  // The services shut down here, while the window and SDL video still exist.
  m_loop.reset();
  if (m_window) {
    display::control::attach_window(nullptr);
    SDL_DestroyWindow(static_cast<SDL_Window*>(m_window));
  }
  if (m_sdl_video) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (m_own_data_dir) {
    // The error code overload keeps a failed delete from throwing out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_data_dir, ec);
  }
}

void headless_world::step(int frames) {
  for (int i = 0; i < frames; ++i) m_loop->frame(m_settings.frame_time);
}

void headless_world::step_seconds(double seconds) {
  // With 1/60 s frames, 0.1 s takes 6 frames; the small tolerance keeps rounding from adding a
  // seventh.
  double target = time::control::frame_time_clock() + seconds;
  while (time::control::frame_time_clock() + 1e-9 < target) m_loop->frame(m_settings.frame_time);
}

scene& headless_world::load_scene(const std::string& name) { return scene_manager::load_scene_now(name); }

scene& headless_world::load_scene_json(const nlohmann::json& doc, const std::string& name) {
  auto& w = world::instance();
  scene& s = w.create_scene(name, -1);
  // An active scene that already exists stays active; otherwise the new one takes the role before
  // its objects are built.
  if (!w.active_scene()) w.set_active_scene(&s);
  build_scene(s, doc, name);
  return s;
}

scene_object& headless_world::create(const std::string& name) { return world::instance().create_object(name); }

}  // namespace engine
