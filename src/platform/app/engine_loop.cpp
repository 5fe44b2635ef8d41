/*
 * Builds the registered services in ascending order and drives them, together with the world,
 * through each frame. Time and input are refreshed first, then fixed steps drain an accumulator of
 * elapsed time, then the once-per-frame phases run. Services are shut down in reverse order, so a
 * later one can still use an earlier one while stopping.
 */
#include "platform/app/engine_loop.hpp"

#include <algorithm>

#include "platform/core/time.hpp"
#include "platform/input/input.hpp"
#include "platform/scene/world.hpp"

namespace engine {

std::vector<subsystem_factory>& subsystem_factories() {
  static std::vector<subsystem_factory> f;
  return f;
}

namespace {
engine_loop*& current_loop() {
  static engine_loop* l = nullptr;
  return l;
}
}  // namespace

engine_loop* engine_loop::current() { return current_loop(); }

engine_loop::engine_loop(const launch_options& options, bool rendering) : m_rendering(rendering) {
  // Sorts a copy, so the registry keeps its order; equal orders stay in registration order.
  auto factories = subsystem_factories();
  std::stable_sort(factories.begin(), factories.end(), [](auto& a, auto& b) { return a.order < b.order; });
  // Set before the services start, so current() already answers inside their start().
  current_loop() = this;
  for (auto& f : factories) {
    auto s = f.make();
    if (s->needs_rendering() && !rendering) continue;
    if (s->start(options)) m_subsystems.push_back(std::move(s));
  }
}

engine_loop::~engine_loop() {
  for (auto it = m_subsystems.rbegin(); it != m_subsystems.rend(); ++it) (*it)->shutdown();
  m_subsystems.clear();
  if (current_loop() == this) current_loop() = nullptr;
}

void engine_loop::frame(double dt) {
  auto& w = world::instance();
  // A long stall counts as 0.3333 s at most, which bounds the catch-up: with a 0.02 s step, 16
  // fixed steps from an empty accumulator.
  dt = std::clamp(dt, 0.0, max_frame_time);
  const std::uint64_t frame_index = time::frame_count();  // 0 for the first frame
  time::control::begin_frame(dt);
  input::control::begin_frame();
  if (m_feed) m_feed(frame_index);
  for (auto& s : m_subsystems) s->begin_frame();

  w.run_pending_starts();
  m_accumulator += dt;
  const double step = time::fixed_delta();
  // A hair of tolerance so that 0.02 s frames give exactly one step each.
  while (m_accumulator + 1e-9 >= step) {
    m_accumulator -= step;
    time::control::begin_fixed_step();
    w.run_fixed_update();
    for (auto& s : m_subsystems) s->fixed_step(static_cast<float>(step));
    time::control::end_fixed_step();
    // Objects created during this step get their start before the next step or update.
    w.run_pending_starts();
  }
  // The tolerance can leave a tiny negative remainder, which is dropped here.
  if (m_accumulator < 0.0) m_accumulator = 0.0;
  w.run_update();
  w.run_routines();
  for (auto& s : m_subsystems) s->after_update();
  w.run_late_update();
  if (m_rendering)
    for (auto& s : m_subsystems) s->render();
  w.end_of_frame();
  for (auto& s : m_subsystems) s->end_frame();
}

}  // namespace engine
