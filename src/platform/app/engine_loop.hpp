#pragma once
// One frame of the engine, in order: input, starts, fixed steps (fixed_update, physics,
// triggers), update, routines, late update, render, end of frame (destruction, scene loads).
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/app/launch_options.hpp"
#include "platform/app/subsystem.hpp"

namespace engine {

class engine_loop {
 public:
  static constexpr double max_frame_time = 0.3333;

  engine_loop(const launch_options& options, bool rendering);
  ~engine_loop();
  engine_loop(const engine_loop&) = delete;
  engine_loop& operator=(const engine_loop&) = delete;

  // Feeds the frame's input after the per-frame edges were cleared.
  void set_input_feed(std::function<void(std::uint64_t frame)> feed) { m_feed = std::move(feed); }
  void frame(double dt);
  bool rendering() const { return m_rendering; }
  template <class T> T* find_subsystem() const {
    for (auto& s : m_subsystems)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }
  static engine_loop* current();

 private:
  std::vector<std::unique_ptr<subsystem>> m_subsystems;
  std::function<void(std::uint64_t)> m_feed;
  double m_accumulator = 0.0;
  bool m_rendering;
};

}  // namespace engine
