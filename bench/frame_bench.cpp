// The game's frame beside a bare drawing floor, in one process.
//
// The floor is the least a frame of this kind can cost on this device: a 20,000-vertex tube
// whose positions and colours are rewritten and uploaded every frame, drawn with a plain
// vertex-colour shader and depth test into an 853x480 window, and presented. The game's frame
// is the real thing (engine loop, scenes, render service) in a window of the size asked for:
// every gameplay step that exists, the main menu and the level intro, each with nobody at the
// controls, measured once the step has faded in and settled (the warm-up, 5 s by default). Blocks of game frames and floor frames alternate, and the ratio is
// taken pair by pair, so a machine whose speed drifts still compares fairly.
//
//   bench_frame_bench [--size 1280x720] [--frames 120] [--warmup 300] [--pairs 3] [--only NAME]
//                     [--off compose] [--off keep]
//
// --off turns one saving of the renderer off, to see what it is worth: "compose" blends the
// layers over a cleared window one by one, "keep" draws every camera's picture anew. The last
// columns are how many camera pictures a frame kept instead of drawing them (1: the interface)
// and how many it drew again only where they changed.
//
// Software GL (llvmpipe) takes its thread count from LP_NUM_THREADS; pin the process
// (taskset -c 0,1) for the two-core phone case.
#include <SDL.h>
#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/app/engine_loop.hpp"
#include "platform/app/launch_options.hpp"
#include "platform/display/display.hpp"
#include "platform/input/input.hpp"
#include "platform/io/file_system.hpp"
#include "platform/render/render_device.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/world.hpp"

namespace {

namespace fs = std::filesystem;
using clock_type = std::chrono::steady_clock;

double median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

// ---- the floor -------------------------------------------------------------------------

const char* floor_vs = R"(#version 300 es
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
uniform mat4 u_mvp;
out vec4 v_color;
void main() {
  v_color = a_color;
  gl_Position = u_mvp * vec4(a_position, 1.0);
}
)";
const char* floor_fs = R"(#version 300 es
precision mediump float;
in vec4 v_color;
out vec4 o_color;
void main() { o_color = v_color; }
)";

class floor_program {
 public:
  static constexpr int c_segments = 40, c_rings = 500;  // 20,000 vertices
  static constexpr int c_width = 853, c_height = 480;

  bool open() {
    m_window = SDL_CreateWindow("floor", 0, 0, c_width, c_height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!m_window) return false;
    SDL_GLContext previous = SDL_GL_GetCurrentContext();
    SDL_Window* previous_window = SDL_GL_GetCurrentWindow();
    m_context = SDL_GL_CreateContext(m_window);
    if (!m_context) return false;
    SDL_GL_MakeCurrent(m_window, m_context);
    SDL_GL_SetSwapInterval(0);
    auto compile = [](GLenum kind, const char* src) {
      GLuint s = glCreateShader(kind);
      glShaderSource(s, 1, &src, nullptr);
      glCompileShader(s);
      return s;
    };
    m_program = glCreateProgram();
    glAttachShader(m_program, compile(GL_VERTEX_SHADER, floor_vs));
    glAttachShader(m_program, compile(GL_FRAGMENT_SHADER, floor_fs));
    glLinkProgram(m_program);
    m_mvp = glGetUniformLocation(m_program, "u_mvp");
    for (int r = 0; r < c_rings; ++r)
      for (int s = 0; s < c_segments; ++s) {
        const float a = 6.2831853f * static_cast<float>(s) / c_segments;
        m_rest.push_back({2.0f * std::cos(a), 2.0f * std::sin(a), -1.0f + 31.0f * static_cast<float>(r) / (c_rings - 1)});
      }
    for (int r = 0; r + 1 < c_rings; ++r)
      for (int s = 0; s < c_segments; ++s) {
        const GLuint a = static_cast<GLuint>(r * c_segments + s), b = static_cast<GLuint>(r * c_segments + (s + 1) % c_segments);
        const GLuint c = a + c_segments, d = b + c_segments;
        m_indices.insert(m_indices.end(), {a, c, b, b, c, d});
      }
    m_positions.resize(m_rest.size() * 3);
    m_colors.resize(m_rest.size());
    glGenVertexArrays(1, &m_vao);
    glGenBuffers(3, m_buffers);
    glBindVertexArray(m_vao);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffers[2]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_indices.size() * 4), m_indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);
    SDL_GL_MakeCurrent(previous_window, previous);
    return true;
  }

  // One frame: rewrite, upload, clear, draw, present, and wait for the pixels.
  double frame() {
    SDL_GLContext previous = SDL_GL_GetCurrentContext();
    SDL_Window* previous_window = SDL_GL_GetCurrentWindow();
    const auto t0 = clock_type::now();
    SDL_GL_MakeCurrent(m_window, m_context);
    m_t += 1.0f / 60.0f;
    for (std::size_t i = 0; i < m_rest.size(); ++i) {
      const auto& p = m_rest[i];
      m_positions[i * 3 + 0] = p[0] + std::sin(1.875f * m_t + p[0]) * 0.056f;
      m_positions[i * 3 + 1] = p[1] + std::sin(2.19f * m_t + p[2]) * 0.04f;
      m_positions[i * 3 + 2] = p[2] + std::sin(1.56f * m_t + p[1]) * 0.04f;
      const float shade = 1.0f - std::min(p[2] / 20.0f, 1.0f);
      const auto b = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f); };
      m_colors[i] = b(0.85f * shade) | b((0.4f + 0.1f * std::sin(m_t + p[2])) * shade) << 8 | b(0.4f * shade) << 16 | 255u << 24;
    }
    glViewport(0, 0, c_width, c_height);
    glEnable(GL_DEPTH_TEST);
    glClearColor(0.03f, 0.005f, 0.01f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glUseProgram(m_program);
    // Inside the tube looking down it: 70 degrees of view, 0.05 to 40 units.
    const float f = 1.0f / std::tan(35.0f * 3.14159265f / 180.0f), aspect = static_cast<float>(c_width) / c_height;
    const float n = 0.05f, fa = 40.0f;
    const float mvp[16] = {f / aspect, 0, 0, 0, 0, f, 0, 0, 0, 0, (fa + n) / (fa - n), 1, 0, 0, -2 * fa * n / (fa - n), 0};
    glUniformMatrix4fv(m_mvp, 1, GL_FALSE, mvp);
    glBindVertexArray(m_vao);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_positions.size() * 4), m_positions.data(), GL_STREAM_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffers[1]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_colors.size() * 4), m_colors.data(), GL_STREAM_DRAW);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, 0, nullptr);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_indices.size()), GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
    SDL_GL_SwapWindow(m_window);
    glFinish();
    const double ms = std::chrono::duration<double, std::milli>(clock_type::now() - t0).count();
    SDL_GL_MakeCurrent(previous_window, previous);
    return ms;
  }

 private:
  SDL_Window* m_window = nullptr;
  SDL_GLContext m_context = nullptr;
  GLuint m_program = 0, m_vao = 0, m_buffers[3] = {};
  GLint m_mvp = -1;
  std::vector<std::array<float, 3>> m_rest;
  std::vector<float> m_positions;
  std::vector<std::uint32_t> m_colors;
  std::vector<GLuint> m_indices;
  float m_t = 0.0f;
};

// ---- the game ----------------------------------------------------------------------------

struct bench_case {
  std::string label;
  std::string scene;
  int seq;  // the progress record's position, -1 to leave it
};

// Gameplay steps whose scenes exist, then the main menu and the first level intro.
std::vector<bench_case> cases() {
  std::vector<bench_case> out;
  for (int level = 1; level <= 5; ++level)
    for (int step = 1; step <= 3; ++step) {
      const std::string name = "level_" + std::to_string(level) + "_" + std::to_string(step) + "_scene";
      if (!engine::scene_manager::scene_exists(name)) continue;
      // Positions: intro/outro, intro, then the three steps, five to a level.
      out.push_back({"level " + std::to_string(level) + "-" + std::to_string(step), "level_base_scene", 2 + (level - 1) * 5 + (step - 1)});
    }
  out.push_back({"main menu", "main_menu_scene", 0});
  out.push_back({"level intro", "level_intro_scene", 1});
  return out;
}

void write_progress(const fs::path& dir, int seq) {
  std::ofstream(dir / "pdata.colon") << "{\"seq\": " << seq
                                     << R"(, "prog0": [0, 0], "prog1": [0, 0], "prog2": [0, 0], "prog3": [0, 0], "prog4": [0, 0], "wh": [1, 1, 1, 1, 1], "sa": []})";
}

double game_frame(engine::engine_loop& loop) {
  const auto t0 = clock_type::now();
  loop.frame(1.0 / 60.0);
  glFinish();
  return std::chrono::duration<double, std::milli>(clock_type::now() - t0).count();
}

}  // namespace

int main(int argc, char** argv) {
  int width = 1280, height = 720, frames = 120, warmup = 300, pairs = 3;
  std::string only;
  bool compose = true, keep = true;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (a == "--size") {
      if (std::sscanf(next().c_str(), "%dx%d", &width, &height) != 2) return 2;
    } else if (a == "--frames") {
      frames = std::max(1, std::atoi(next().c_str()));
    } else if (a == "--warmup") {
      warmup = std::max(0, std::atoi(next().c_str()));
    } else if (a == "--pairs") {
      pairs = std::max(1, std::atoi(next().c_str()));
    } else if (a == "--only") {
      only = next();
    } else if (a == "--off") {
      const std::string what = next();
      if (what == "compose") compose = false;
      else if (what == "keep") keep = false;
      else return 2;
    } else {
      std::fprintf(stderr, "usage: %s [--size WxH] [--frames N] [--warmup N] [--pairs N] [--only LABEL] [--off compose|keep]\n", argv[0]);
      return 2;
    }
  }
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("ALSOFT_DRIVERS", "null", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  const fs::path dir = fs::temp_directory_path() / ("pellimor_frame_bench_" + std::to_string(::getpid()));
  fs::create_directories(dir);

  engine::launch_options o;
  o.headless = true;
  o.fixed_frame_time = 1.0 / 60.0;
  o.data_dir = dir.string();
  o.width = width;
  o.height = height;
  o.seed = 7;
  o.extra["--no-ads"] = "";
  o.extra["--no-store"] = "";
  engine::set_current_launch(o);
  engine::io::set_persistent_data_path(o.data_dir);

  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
    std::fprintf(stderr, "frame_bench: cannot start SDL: %s\n", SDL_GetError());
    return 1;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  // The floor's window has a depth buffer; the game's is set below.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  floor_program floor;
  if (!floor.open()) {
    std::fprintf(stderr, "frame_bench: cannot open the floor's window: %s\n", SDL_GetError());
    return 1;
  }
  // As the game opens its window: without a depth buffer.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  SDL_Window* window = SDL_CreateWindow("Pellimor", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window) return 1;
  engine::display::control::attach_window(window);
  engine::input::control::set_devices(true, true, true);

  const char* threads = std::getenv("LP_NUM_THREADS");
  std::printf("frame_bench: game at %dx%d, floor at %dx%d, LP_NUM_THREADS=%s, %d frames a block, %d pairs\n", width,
              height, floor_program::c_width, floor_program::c_height, threads ? threads : "(unset)", frames, pairs);
  std::printf("%-14s %10s %10s %8s %7s %7s\n", "step", "game ms", "floor ms", "ratio", "kept", "part");
  int status = 0;
  {
    engine::engine_loop loop(o, true);
    if (auto* device = engine::render_device::current()) {
      device->set_composition_enabled(compose);
      device->set_picture_keeping_enabled(keep);
    }
    for (const bench_case& c : cases()) {
      if (!only.empty() && c.label != only) continue;
      write_progress(dir, c.seq);
      engine::scene_manager::load_scene_now(c.scene);
      for (int i = 0; i < warmup; ++i) game_frame(loop);
      for (int i = 0; i < 10; ++i) floor.frame();
      std::vector<double> game_ms, floor_ms, ratios;
      auto* device = engine::render_device::current();
      const std::uint64_t kept_before = device ? device->pictures_kept() : 0;
      const std::uint64_t part_before = device ? device->pictures_redrawn_in_part() : 0;
      for (int p = 0; p < pairs; ++p) {
        std::vector<double> g, f;
        for (int i = 0; i < frames; ++i) g.push_back(game_frame(loop));
        for (int i = 0; i < frames; ++i) f.push_back(floor.frame());
        game_ms.push_back(median(g));
        floor_ms.push_back(median(f));
        ratios.push_back(game_ms.back() / floor_ms.back());
      }
      // Camera pictures kept per game frame (the interface standing still keeps one).
      const double kept = device ? static_cast<double>(device->pictures_kept() - kept_before) / (pairs * frames) : 0.0;
      const double part = device ? static_cast<double>(device->pictures_redrawn_in_part() - part_before) / (pairs * frames) : 0.0;
      std::printf("%-14s %10.2f %10.2f %7.2fx %7.2f %7.2f\n", c.label.c_str(), median(game_ms), median(floor_ms), median(ratios), kept, part);
      std::fflush(stdout);
    }
    engine::world::instance().reset();
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  fs::remove_all(dir);
  return status;
}
