#pragma once
// A point that throws out worms: a stream from the monster's mouth when a target of it is
// destroyed, and five paced streams where it dies. Each worm is a fresh copy of the template,
// torn loose at once and flung out along the spawner's up direction with some scatter.
#include <array>

#include "platform/core/routine.hpp"
#include "platform/io/object_template_fwd.hpp"
#include "platform/scene/component.hpp"

namespace engine {
class transform;
}

namespace pellimor {

class worm_instancer : public engine::component {
 public:
  static constexpr float c_force = 8.0f;  // paced streams throw harder
  static constexpr float c_min_force = 2.0f;
  static constexpr float c_max_force = 4.0f;

  const engine::object_template* m_prefab = nullptr;  // set in the scene
  engine::transform* m_tr = nullptr;
  static inline const engine::wait_seconds s_delay{0.333f};
  static inline const std::array<engine::wait_seconds, 5> m_delays{
      engine::wait_seconds{1.2f}, engine::wait_seconds{1.3f}, engine::wait_seconds{1.6f},
      engine::wait_seconds{1.7f}, engine::wait_seconds{1.8f}};

  void awake() override;

  // max worms, the first at once, then one every s_delay. A routine for the caller to start.
  engine::routine emit(int max);
  // Waits delay, then max worms delay apart, each thrown with c_force.
  engine::routine emit(int max, engine::wait_seconds delay);
  // Starts emit(max, m_delays[index]) on this spawner.
  void emit_array(int index, int max);

 private:
  void throw_worm(float force);
};

}  // namespace pellimor
