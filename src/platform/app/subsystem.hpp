#pragma once
// Engine services that the main loop drives around the world's life cycle (rendering,
// physics, audio). Each registers a factory at start-up; the loop creates them in order.
#include <functional>
#include <memory>
#include <vector>

namespace engine {

struct launch_options;

class subsystem {
 public:
  virtual ~subsystem() = default;
  // Called once the window (if any) exists. Returning false leaves the service out.
  virtual bool start(const launch_options&) { return true; }
  virtual void begin_frame() {}
  // After each fixed step's fixed_update (the physics step and its trigger events).
  virtual void fixed_step(float /*step*/) {}
  // After update and the routines, before late_update (animation is sampled here).
  virtual void after_update() {}
  // After late_update; only when the run draws.
  virtual void render() {}
  // After the frame's destruction and scene loads.
  virtual void end_frame() {}
  virtual void shutdown() {}
  // Whether this service needs a drawing run (the renderer does, physics does not).
  virtual bool needs_rendering() const { return false; }
};

struct subsystem_factory {
  int order;  // lower first
  std::function<std::unique_ptr<subsystem>()> make;
};
std::vector<subsystem_factory>& subsystem_factories();

// Registers a service type: `const engine::subsystem_registration<physics_service> r(10);`
template <class T> struct subsystem_registration {
  explicit subsystem_registration(int order) {
    subsystem_factories().push_back({order, [] { return std::unique_ptr<subsystem>(std::make_unique<T>()); }});
  }
};

}  // namespace engine
