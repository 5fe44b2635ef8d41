/*
 * Keeps a frame clock and a fixed-step clock in one shared state. begin_frame advances the first;
 * begin_fixed_step advances the second and switches now and delta to it until end_fixed_step, so
 * those two calls must come in pairs. frame_time_clock and fixed_time_clock read their own clock
 * whichever is active.
 */
#include "platform/core/time.hpp"

#include <chrono>

namespace engine::time {
namespace {
struct clock_state {
  double frame_clock = 0.0;  // advanced once per frame
  double fixed_clock = 0.0;  // advanced once per fixed step
  double frame_dt = 0.0;
  float fixed_dt = 0.02f;
  bool in_fixed = false;
  std::uint64_t frames = 0;
  std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};
clock_state& state() {
  static clock_state s;
  return s;
}
}  // namespace

float now() {
  auto& s = state();
  return static_cast<float>(s.in_fixed ? s.fixed_clock : s.frame_clock);
}
float delta() {
  auto& s = state();
  return s.in_fixed ? s.fixed_dt : static_cast<float>(s.frame_dt);
}
float fixed_delta() { return state().fixed_dt; }
double real_now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - state().start).count();
}
std::uint64_t frame_count() { return state().frames; }

namespace control {
void reset() {
  auto& s = state();
  // The configured step outlives a reset, while the clocks, frame count and wall-clock start begin
  // anew.
  float step = s.fixed_dt;
  s = clock_state{};
  s.fixed_dt = step;
}
void begin_frame(double frame_dt) {
  auto& s = state();
  s.frame_dt = frame_dt;
  s.frame_clock += frame_dt;
  ++s.frames;
}
void begin_fixed_step() {
  auto& s = state();
  // Advanced first, so with the default step the first step after a reset reads 0.02, not 0.
  s.fixed_clock += s.fixed_dt;
  s.in_fixed = true;
}
void end_fixed_step() { state().in_fixed = false; }
double frame_time_clock() { return state().frame_clock; }
double fixed_time_clock() { return state().fixed_clock; }
void set_fixed_delta(float step) { state().fixed_dt = step; }
}  // namespace control

}  // namespace engine::time
