#pragma once
// The volume in front of a scallop. The first collider to swim in (in play, the endoscope) opens
// it: the lid turns from its pose at the start to the pose of its open marker over exactly 5 s,
// with its sound and the pearl's sparkle, and stays open. The thing on the lid (the pearl) rides
// up with it: its rest position follows the lid, so it keeps breathing with the wall from there.
#include <cstdint>

#include "platform/core/math.hpp"
#include "platform/scene/component.hpp"

namespace engine {
class particle_system;
class transform;
}  // namespace engine

namespace pellimor {

class audio_controller;
class thing;

class scallop_trigger : public engine::component {
 public:
  static constexpr std::int32_t c_closed = 0;
  static constexpr std::int32_t c_opening = 1;
  static constexpr std::int32_t c_open = 2;
  static constexpr float c_open_time = 5.0f;  // seconds

  // The lid; the open marker, whose rotation is the lid's open pose; the thing on the lid.
  engine::transform* m_scallop_tr = nullptr;
  engine::transform* m_target_tr = nullptr;
  thing* m_scallop_top = nullptr;
  engine::particle_system* m_pearl_particles = nullptr;
  audio_controller* m_audio_controller = nullptr;
  std::int32_t m_state = c_closed;
  // Game time (s) the opening began.
  float m_start_time = 0.0f;
  // The lid's world rotation closed (on start) and open (the marker's).
  engine::quat m_start_rot{1, 0, 0, 0};
  engine::quat m_target_rot{1, 0, 0, 0};

  void awake() override;
  void start() override;
  void fixed_update() override;
  void on_trigger_enter(engine::collider& other) override;

 private:
  // Where the lid turns about, and the carried thing's rest position in the lid's closed frame.
  engine::vec3 m_pivot{0.0f};
  engine::vec3 m_top_offset{0.0f};
};

}  // namespace pellimor
