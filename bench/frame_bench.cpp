// The game's frame beside a bare drawing floor, in one process.
//
// The floor is the least a frame of this kind can cost on this device: a 20,000-vertex tube
// whose positions and colours are rewritten and uploaded every frame, drawn with a plain
// vertex-colour shader and depth test into an 853x480 window, and presented. The game's frame
// is the real thing (engine loop, scenes, render service) in a window of the size asked for.
// Blocks of game frames and floor frames alternate, and every ratio is taken against the floor
// measured beside it, so a machine whose speed drifts still compares fairly.
//
// Three sections:
//  - views: every gameplay step that exists at its entry and at two points further along its
//    path (--level-start), the monster in view in 5-3, the pause menu, the main menu and the
//    level intro, each with nobody at the controls, measured once the view has faded in and
//    settled (the warm-up, 5 s by default).
//  - play: stretches of autopilot play through the busy places (5-2's charge and bite, 5-3's
//    fight stand by stand, 4-2's egg sacks bursting, the tubby creature's fight, 3-2's scans and
//    their results), each frame labelled with what it shows; the median, p95, p99 and the
//    longest frame of each label.
//  - switches: the autopilot finishes each step from a little before its exit and plays on into
//    what comes next. From the fade-out to the next step's play: the longest frame the player
//    could see, where it fell (frames after the one that loaded the next scene), against the
//    median frame of play on the clock and in processor time, and how many took over three
//    medians; the longest frame hidden under a black screen and where; the loading frame and
//    the one after it. A step the autopilot does not finish within two minutes from there is
//    said so.
//
//   bench_frame_bench [--size 1280x720] [--frames 120] [--warmup 300] [--pairs 3]
//                     [--only TEXT] [--section views|play|switches|all] [--play-frames N]
//                     [--off compose] [--off keep]
//
// The views' "cpu" column is the ratio of processor time a frame takes (every thread), game
// against floor, which a machine busy with other work disturbs less than the time on the clock.
// --only keeps the rows whose label contains TEXT. --off turns one saving of the renderer off, to
// see what it is worth: "compose" blends the layers over a cleared window one by one, "keep"
// draws every camera's picture anew. The views' last columns are how many camera pictures a
// frame kept instead of drawing them (1: the interface) and how many it drew again only where
// they changed.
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
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <time.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "autoplay/autopilot.hpp"
#include "boss/funny_5_2.hpp"
#include "boss/funny_5_3.hpp"
#include "boss/tubby_end.hpp"
#include "frame/help_lib.hpp"
#include "flow/level_controller.hpp"
#include "levels/level_description.hpp"
#include "menus/fade_from_black_graphic.hpp"
#include "menus/fade_to_black_graphic.hpp"
#include "levels/level_path.hpp"
#include "platform/app/engine_loop.hpp"
#include "platform/app/launch_options.hpp"
#include "platform/display/display.hpp"
#include "platform/input/input.hpp"
#include "platform/io/file_system.hpp"
#include "platform/io/resources.hpp"
#include "platform/render/render_device.hpp"
#include "platform/scene/scene_manager.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/scene/world.hpp"
#include "platform/ui/graphic.hpp"
#include "story/scan_result_ui.hpp"
#include "things/egg_larvae.hpp"

namespace {

namespace fs = std::filesystem;
using clock_type = std::chrono::steady_clock;
using pellimor::level_controller;

double median(std::vector<double> v) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

// The process's processor time (every thread: the rasteriser's too), in milliseconds.
double cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The value below which a share q of the values lie (nearest rank).
double quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const auto rank = static_cast<std::size_t>(std::ceil(q * static_cast<double>(v.size())));
  return v[std::clamp<std::size_t>(rank, 1, v.size()) - 1];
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

  // The median of a block of floor frames; the processor time a frame took on average in
  // `cpu` when asked.
  double block(int frames, double* cpu = nullptr) {
    std::vector<double> f;
    const double c0 = cpu_ms();
    for (int i = 0; i < frames; ++i) f.push_back(frame());
    if (cpu) *cpu = (cpu_ms() - c0) / frames;
    return median(f);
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

// One game frame until its pixels are there: the time on the clock, and in `cpu` the
// processor time it took (every thread) when asked.
double game_frame(engine::engine_loop& loop, double* cpu = nullptr) {
  const double c0 = cpu ? cpu_ms() : 0.0;
  const auto t0 = clock_type::now();
  loop.frame(1.0 / 60.0);
  glFinish();
  const double ms = std::chrono::duration<double, std::milli>(clock_type::now() - t0).count();
  if (cpu) *cpu = cpu_ms() - c0;
  return ms;
}

// Whether the window shows nothing but black: a scene's opening or closing overlay lets at most
// a hundredth of the picture through (under three levels of 255).
bool black_screen() {
  const auto opaque = [](auto* fade) {
    return fade && fade->game_object().active_in_hierarchy() && fade->m_graphic && fade->m_graphic->alpha() >= 0.99f;
  };
  return opaque(pellimor::fade_from_black_graphic::get()) || opaque(pellimor::fade_to_black_graphic::get());
}

void write_progress(const fs::path& dir, int seq) {
  std::ofstream(dir / "pdata.colon") << "{\"seq\": " << seq
                                     << R"(, "prog0": [0, 0], "prog1": [0, 0], "prog2": [0, 0], "prog3": [0, 0], "prog4": [0, 0], "wh": [1, 1, 1, 1, 1], "sa": []})";
}

// A gameplay step as the level sequence names it.
struct step {
  int level = 0, number = 0;
  std::string name() const { return std::to_string(level) + "-" + std::to_string(number); }
  std::string scene() const { return "level_" + std::to_string(level) + "_" + std::to_string(number) + "_scene"; }
  // Positions: intro/outro, intro, then the three steps, five to a level.
  int seq() const { return 2 + (level - 1) * 5 + (number - 1); }
  // Where the endoscope enters, and where the step's way out begins (its first transition or
  // end trigger, else the end of the path).
  float entry = 0.0f, exit = 0.0f;
};

std::vector<step> steps() {
  std::vector<step> out;
  for (int level = 1; level <= 5; ++level)
    for (int number = 1; number <= 3; ++number) {
      step s{level, number};
      if (!engine::scene_manager::scene_exists(s.scene())) continue;
      const std::string file = "levels/level_" + std::to_string(level) + "_" + std::to_string(number);
      const auto text = engine::resources::load_text(file);
      if (!text) continue;
      const auto d = pellimor::level_description::parse(nlohmann::json::parse(*text), file);
      s.entry = d.start;
      s.exit = pellimor::level_path(d.path).length();
      for (const auto& t : d.triggers)
        if (t.type == "transition" || t.type == "end") s.exit = std::min(s.exit, t.at);
      out.push_back(s);
    }
  return out;
}

const step* find_step(const std::vector<step>& all, int level, int number) {
  for (const auto& s : all)
    if (s.level == level && s.number == number) return &s;
  return nullptr;
}

// What a frame of play shows, for the play section's rows; empty: nothing of note.
using frame_label = std::function<std::string()>;

template <class T> T* live() { return engine::world::instance().find_object_of_type<T>(); }

std::string boss_5_2_label() {
  auto* b = live<pellimor::funny_5_2>();
  if (!b) return "";
  switch (b->m_state) {
    case pellimor::funny_5_2::c_charge_state: return "charge";
    case pellimor::funny_5_2::c_roar_state: return "roar and bite";
    case pellimor::funny_5_2::c_retreat_state: return "retreat";
    case pellimor::funny_5_2::c_chew_state: return "chew";
    case pellimor::funny_5_2::c_flee_state: return "flee";
    case pellimor::funny_5_2::c_gone_state: return "gone";
    default: return "waiting";
  }
}

std::string boss_5_3_label() {
  auto* b = engine::world::instance().find_object_of_type<pellimor::funny_5_3>(true);
  if (!b) return "";
  static const char* const names[] = {"first stand", "first retreat", "second stand", "second retreat", "third stand",
                                      "third retreat", "last stand",  "dying",          "dead"};
  return b->m_state >= 0 && b->m_state <= pellimor::funny_5_3::c_dead ? names[b->m_state] : "waiting";
}

std::string larvae_label() {
  return engine::world::instance().find_objects_of_type<pellimor::egg_larvae>().empty() ? "" : "larvae about";
}

std::string tubby_label() {
  auto* t = engine::world::instance().find_object_of_type<pellimor::tubby_end>(true);
  if (!t) return "";
  if (!t->game_object().active_in_hierarchy()) return "burst";
  return t->m_no_pain_time < pellimor::tubby_end::c_calm_after ? "in pain" : "calm";
}

std::string scan_label() {
  auto* r = pellimor::scan_result_ui::get();
  return r && r->game_object().active_in_hierarchy() ? "scan result" : "";
}

struct place {
  std::string label;
  std::string scene;
  int seq = -1;                // the progress record's position, -1 to leave it
  std::optional<float> start;  // --level-start
  bool pause = false;          // the pause menu opened after the warm-up
  // Play: the autopilot at the controls for this many frames (0: a view), each labelled.
  int play_frames = 0;
  frame_label label_of;
};

// The scenes loaded since the bench last looked.
std::vector<std::string>& loads() {
  static std::vector<std::string> l;
  return l;
}

struct bench {
  engine::engine_loop* loop = nullptr;
  floor_program* floor = nullptr;
  fs::path dir;
  int frames = 120, warmup = 300, pairs = 3;

  void enter(const place& p, bool playing) {
    auto l = engine::current_launch();
    l.extra.erase("--level-start");
    if (p.start) l.extra["--level-start"] = std::to_string(*p.start);
    // Nobody at the controls sees the touch layout; the autopilot plays at the desk.
    if (playing)
      l.extra["--desktop-controls"] = "";
    else
      l.extra.erase("--desktop-controls");
    engine::set_current_launch(l);
    pellimor::autopilot::set_hands_off(!playing);
    if (p.seq >= 0) write_progress(dir, p.seq);
    engine::scene_manager::load_scene_now(p.scene);
    loads().clear();
  }

  int game_state() const {
    auto* lc = pellimor::level_controller::get();
    return lc ? lc->game_state() : -1;
  }

  void view(const place& p) {
    enter(p, false);
    for (int i = 0; i < warmup; ++i) game_frame(*loop);
    if (p.pause) {
      if (auto* lc = pellimor::level_controller::get()) lc->pause_game();
      for (int i = 0; i < 60; ++i) game_frame(*loop);
    }
    floor->block(10);
    std::vector<double> game_ms, floor_ms, ratios, cpu_ratios;
    auto* device = engine::render_device::current();
    const std::uint64_t kept_before = device ? device->pictures_kept() : 0;
    const std::uint64_t part_before = device ? device->pictures_redrawn_in_part() : 0;
    for (int k = 0; k < pairs; ++k) {
      std::vector<double> g;
      const double c0 = cpu_ms();
      for (int i = 0; i < frames; ++i) g.push_back(game_frame(*loop));
      const double game_cpu = (cpu_ms() - c0) / frames;
      double floor_cpu = 0.0;
      game_ms.push_back(median(g));
      floor_ms.push_back(floor->block(frames, &floor_cpu));
      ratios.push_back(game_ms.back() / floor_ms.back());
      cpu_ratios.push_back(game_cpu / floor_cpu);
    }
    // Camera pictures kept per game frame (the interface standing still keeps one).
    const double kept = device ? static_cast<double>(device->pictures_kept() - kept_before) / (pairs * frames) : 0.0;
    const double part = device ? static_cast<double>(device->pictures_redrawn_in_part() - part_before) / (pairs * frames) : 0.0;
    std::printf("%-26s %9.2f %9.2f %7.2fx %7.2fx %6.2f %6.2f\n", p.label.c_str(), median(game_ms), median(floor_ms),
                median(ratios), median(cpu_ratios), kept, part);
    std::fflush(stdout);
  }

  struct labelled {
    std::vector<double> ms, ratios, cpu;
  };

  // Plays in blocks of game frames, each followed by a floor block half as long; every frame is
  // set against the floor block after it.
  void play(const place& p) {
    enter(p, true);
    // Until the step plays (its fade-in done), then a second more.
    for (int i = 0; i < 600 && game_state() != level_controller::c_play_state; ++i) game_frame(*loop);
    for (int i = 0; i < 60; ++i) game_frame(*loop);
    floor->block(10);
    std::map<std::string, labelled> rows;
    std::vector<std::string> order;
    labelled all;
    const int block = 60;
    for (int done = 0; done < p.play_frames;) {
      struct sample {
        std::string what;
        double ms, cpu;
      };
      std::vector<sample> g;
      for (int i = 0; i < block && done < p.play_frames; ++i, ++done) {
        double cpu = 0.0;
        const double ms = game_frame(*loop, &cpu);
        g.push_back({p.label_of ? p.label_of() : "", ms, cpu});
      }
      const double f = floor->block(block / 2);
      for (const sample& x : g) {
        for (labelled* l : {&all, x.what.empty() ? nullptr : &rows[x.what]}) {
          if (!l) continue;
          l->ms.push_back(x.ms);
          l->ratios.push_back(x.ms / f);
          l->cpu.push_back(x.cpu);
        }
        if (!x.what.empty() && std::find(order.begin(), order.end(), x.what) == order.end()) order.push_back(x.what);
      }
    }
    // The longest frame against the median of the whole stretch, on the clock and in processor
    // time (a frame the machine's other work held up is long on the clock only).
    auto print = [&](const std::string& name, const labelled& l) {
      const double med = median(l.ms);
      const double worst = *std::max_element(l.ms.begin(), l.ms.end());
      const double worst_cpu = *std::max_element(l.cpu.begin(), l.cpu.end());
      std::printf("%-34s %6zu %8.2f %7.2fx %8.2f %8.2f %8.2f %7.1fx %7.1fx\n", name.c_str(), l.ms.size(), med, median(l.ratios),
                  quantile(l.ms, 0.95), quantile(l.ms, 0.99), worst, worst / median(all.ms), worst_cpu / median(all.cpu));
    };
    print(p.label, all);
    for (const auto& what : order) print("  " + what, rows[what]);
    std::fflush(stdout);
  }

  // From a little before the step's way out: plays until the next scene is in and, for a
  // following step, until it plays, then a second more. A frame that starts and ends on a black
  // screen (under a scene's closing or opening overlay) shows no stall and is counted apart.
  void step_switch(const step& s, const std::string& next) {
    place p{"", "level_base_scene", s.seq(), std::max(s.entry, s.exit - 6.0f)};
    enter(p, true);
    for (int i = 0; i < 600 && game_state() != level_controller::c_play_state; ++i) game_frame(*loop);
    std::vector<double> before, before_cpu;
    for (int i = 0; i < 120; ++i) {
      double cpu = 0.0;
      before.push_back(game_frame(*loop, &cpu));
      before_cpu.push_back(cpu);
    }
    const double f = floor->block(frames / 2);
    struct sample {
      double ms, cpu;
      bool hidden;
    };
    // The frames of the switch: from the end of play to the next step's play.
    std::vector<sample> sw;
    std::size_t load_at = 0;
    bool ended = false;
    int after = 0;
    const int limit = 60 * 120;
    loads().clear();
    for (int i = 0; i < limit && after < 60; ++i) {
      const bool black_before = black_screen();
      double cpu = 0.0;
      const double ms = game_frame(*loop, &cpu);
      const int state = game_state();
      if (!ended && state != level_controller::c_play_state && state != level_controller::c_wait_state &&
          state != level_controller::c_pause_state)
        ended = true;
      if (!ended) {
        before.push_back(ms);
        before_cpu.push_back(cpu);
        continue;
      }
      sw.push_back({ms, cpu, black_before && black_screen()});
      if (load_at == 0 && !loads().empty()) load_at = sw.size();
      if (load_at && (state == level_controller::c_play_state || state < 0)) ++after;
    }
    if (!load_at) {
      std::printf("%-10s %-22s did not end within %d frames\n", s.name().c_str(), next.c_str(), limit);
      return;
    }
    const double med = median(before), med_cpu = median(before_cpu);
    // Where a frame fell, counted from the frame that loaded the next scene.
    const auto at = [&](std::size_t i) { return static_cast<long long>(i) - static_cast<long long>(load_at - 1); };
    std::size_t worst = sw.size(), worst_hidden = sw.size();
    long long over = 0;
    double worst_cpu = 0.0;
    for (std::size_t i = 0; i < sw.size(); ++i) {
      std::size_t& w = sw[i].hidden ? worst_hidden : worst;
      if (w == sw.size() || sw[i].ms > sw[w].ms) w = i;
      if (!sw[i].hidden) {
        worst_cpu = std::max(worst_cpu, sw[i].cpu);
        if (sw[i].ms > 3.0 * med) ++over;
      }
    }
    std::printf("%-10s %-14s %8.2f %7.2fx", s.name().c_str(), next.c_str(), med, med / f);
    if (worst < sw.size())
      std::printf(" %8.2f %+5lld %6.1fx %6.1fx %5lld", sw[worst].ms, at(worst), sw[worst].ms / med, worst_cpu / med_cpu, over);
    else
      std::printf(" %8s %5s %7s %7s %5s", "-", "", "", "", "");
    if (worst_hidden < sw.size())
      std::printf(" %8.2f %+5lld", sw[worst_hidden].ms, at(worst_hidden));
    else
      std::printf(" %8s %5s", "-", "");
    std::printf(" %8.2f %8.2f\n", sw[load_at - 1].ms, load_at < sw.size() ? sw[load_at].ms : 0.0);
    std::fflush(stdout);
  }
};

}  // namespace

int main(int argc, char** argv) {
  int width = 1280, height = 720, frames = 120, warmup = 300, pairs = 3, play_frames = 1800;
  std::string only, section = "all";
  bool compose = true, keep = true;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (a == "--size") {
      if (std::sscanf(next().c_str(), "%dx%d", &width, &height) != 2) return 2;
    } else if (a == "--frames") {
      frames = std::max(2, std::atoi(next().c_str()));
    } else if (a == "--warmup") {
      warmup = std::max(0, std::atoi(next().c_str()));
    } else if (a == "--pairs") {
      pairs = std::max(1, std::atoi(next().c_str()));
    } else if (a == "--play-frames") {
      play_frames = std::max(60, std::atoi(next().c_str()));
    } else if (a == "--only") {
      only = next();
    } else if (a == "--section") {
      section = next();
      if (section != "views" && section != "play" && section != "switches" && section != "all") return 2;
    } else if (a == "--off") {
      const std::string what = next();
      if (what == "compose") compose = false;
      else if (what == "keep") keep = false;
      else return 2;
    } else {
      std::fprintf(stderr,
                   "usage: %s [--size WxH] [--frames N] [--warmup N] [--pairs N] [--only TEXT] "
                   "[--section views|play|switches|all] [--play-frames N] [--off compose|keep]\n",
                   argv[0]);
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
  // The autopilot is there from the start; the views keep its hands off.
  o.extra[pellimor::autopilot::c_option] = "";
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
  engine::scene_manager::add_loaded_listener([](const std::string& name) { loads().push_back(name); });

  const char* threads = std::getenv("LP_NUM_THREADS");
  std::printf("frame_bench: game at %dx%d, floor at %dx%d, LP_NUM_THREADS=%s, %d frames a block, %d pairs\n", width,
              height, floor_program::c_width, floor_program::c_height, threads ? threads : "(unset)", frames, pairs);
  const auto wanted = [&](const std::string& label) { return only.empty() || label.find(only) != std::string::npos; };
  {
    engine::engine_loop loop(o, true);
    if (auto* device = engine::render_device::current()) {
      device->set_composition_enabled(compose);
      device->set_picture_keeping_enabled(keep);
    }
    bench b{&loop, &floor, dir, frames, warmup, pairs};
    const auto all = steps();

    if (section == "all" || section == "views") {
      std::printf("\n%-26s %9s %9s %8s %8s %6s %6s\n", "view", "game ms", "floor ms", "ratio", "cpu", "kept", "part");
      std::vector<place> views;
      for (const auto& s : all) {
        // The entry, and a third and two thirds of the way to the exit.
        const float span = std::max(s.exit - s.entry, 0.0f);
        views.push_back({"level " + s.name(), "level_base_scene", s.seq()});
        for (int k = 1; k <= 2; ++k) {
          const float at = std::round(s.entry + span * static_cast<float>(k) / 3.0f);
          char label[64];
          std::snprintf(label, sizeof label, "level %s at %.0f", s.name().c_str(), at);
          views.push_back({label, "level_base_scene", s.seq(), at});
        }
      }
      if (const step* s = find_step(all, 5, 3)) views.push_back({"level 5-3 monster in view", "level_base_scene", s->seq(), 10.0f});
      if (const step* s = find_step(all, 3, 2)) views.push_back({"pause menu (3-2)", "level_base_scene", s->seq(), {}, true});
      views.push_back({"main menu", "main_menu_scene", 0});
      views.push_back({"level intro", "level_intro_scene", 1});
      for (const auto& v : views)
        if (wanted(v.label)) b.view(v);
    }

    if (section == "all" || section == "play") {
      std::printf("\n%-34s %6s %8s %8s %8s %8s %8s %8s %8s\n", "play (autopilot)", "frames", "median", "ratio", "p95", "p99",
                  "max", "max/med", "cpu");
      std::vector<place> plays;
      if (const step* s = find_step(all, 5, 2))
        plays.push_back({"5-2 the charge and the bite", "level_base_scene", s->seq(), 7.0f, false, play_frames, boss_5_2_label});
      if (const step* s = find_step(all, 5, 3))
        plays.push_back({"5-3 the fight", "level_base_scene", s->seq(), 10.0f, false, play_frames * 3, boss_5_3_label});
      if (const step* s = find_step(all, 4, 2))
        plays.push_back({"4-2 egg sacks", "level_base_scene", s->seq(), 24.0f, false, play_frames, larvae_label});
      if (const step* s = find_step(all, 4, 3))
        plays.push_back({"4-3 the tubby creature", "level_base_scene", s->seq(), 63.0f, false, play_frames, tubby_label});
      if (const step* s = find_step(all, 3, 2))
        plays.push_back({"3-2 scanning", "level_base_scene", s->seq(), {}, false, play_frames, scan_label});
      for (const auto& p : plays)
        if (wanted(p.label)) b.play(p);
    }

    if (section == "all" || section == "switches") {
      std::printf("\n%-10s %-14s %8s %8s %8s %5s %7s %7s %5s %8s %5s %8s %8s\n", "switch", "to", "play med", "ratio",
                  "worst", "at", "/med", "cpu", ">3med", "hidden", "at", "load", "next");
      for (std::size_t i = 0; i < all.size(); ++i) {
        const step& s = all[i];
        const bool last_of_level = i + 1 == all.size() || all[i + 1].level != s.level;
        const std::string next = last_of_level ? "the outro" : "level " + all[i + 1].name();
        if (wanted(s.name())) b.step_switch(s, next);
      }
    }
    engine::world::instance().reset();
  }
  SDL_DestroyWindow(window);
  SDL_Quit();
  fs::remove_all(dir);
  return 0;
}
