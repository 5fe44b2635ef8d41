#pragma once
// Instrument 4: a beam from the emitter to the point under the crosshair, at most 5.5 units.
// Holding fire spins the beam up in 0.075 s; at full strength it burns what it touches: it
// scorches the wall (one scorch and one puff of smoke per 1.5 s of burning), cauterises blood
// fountains, and drains burnable things until they burst, by each kind's beam rule
// (frame/kinds.cpp). Smoke rises from flesh and brittle things, sparks fly from metal. The
// instrument turns toward the aim at no more than 100 degrees per second. While the full beam
// drains an ailment the crosshair turns amber, so a player on a fountain knows it (the jet weakens as it closes).
//
// In a scene: a child of "/3d_camera" with an audio source for the beam hum and a line renderer
// among its children (two points, world space); its origin is the emitter's tip, where the beam
// starts. It needs "/3d_camera/hit_target". See assets/gameobjects/instruments/laser.json.
#include "frame/thing_type.hpp"
#include "instruments/held_instrument.hpp"
#include "platform/core/math.hpp"

namespace engine {
class audio_source;
class line_renderer;
class transform;
struct raycast_hit;
}  // namespace engine

namespace pellimor {

class particle_emission_controller;
class thing;

class laser : public held_instrument<laser, instrument_id("laser")> {
 public:
  static constexpr float c_laser_width = 0.11f;
  static constexpr float c_spin_up_time_max = 0.15f;
  static constexpr float c_ray_length = instrument_of(instrument_id("laser")).reach;
  static constexpr float c_turn_rate = 100.0f;
  static constexpr float c_colon_hp = 1.5f;
  static constexpr float c_scorch_radius = 1.25f;
  static constexpr float c_fountain_scorch_radius = 1.5f;
  static constexpr int c_use_none = -1;
  static constexpr int c_use_sparks = 0;
  static constexpr int c_use_smoke = 1;

  // Seconds of spin-up, 0..c_spin_up_time_max, gained and lost at twice real time; the beam's
  // width and hum follow it, and it burns only when full.
  float m_spin_up_time = 0.0f;
  // Its two world-space points run from the emitter's tip to the aim point.
  engine::line_renderer* m_beam = nullptr;
  // "/3d_camera/hit_target", put on the aim at the hit or at full reach: the beam's end.
  engine::transform* m_target = nullptr;
  particle_emission_controller* m_sparks = nullptr;
  particle_emission_controller* m_smoke = nullptr;
  engine::audio_source* m_beam_audio = nullptr;
  engine::audio_source* m_poof_audio = nullptr;

  laser() : held_instrument({0.46f, -0.27f, -0.25f}, {0.46f, -0.27f, 0.43f}) {}

  void awake() override;
  void start() override;

  void on_game_pause() override;
  void stop_all_sounds_and_particles() override;

  void spin_up();
  void spin_down();
  void refresh_beam_effects();
  // Whether the beam drains this kind (the wall only scorches; the rest shrug it off).
  static bool can_burn(thing_type type);
  bool at_full_strength() const { return m_spin_up_time / c_spin_up_time_max >= 1.0f; }

 private:
  void on_instrument_state_update() override;
  void on_moving_out() override;
  void on_stowed() override;
  // Applies the kind's beam rule; sets `ended` when the update must stop at once (a shell went off).
  void burn(thing& th, const engine::raycast_hit& hit, bool& ended);
  void poof(const engine::raycast_hit& hit);
  void gib(thing& th);
};

}  // namespace pellimor
