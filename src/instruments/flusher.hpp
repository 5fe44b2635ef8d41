#pragma once
// Instrument 5: a water jet. A press starts the stream; its front travels out at 10 units per
// second toward the point under the crosshair (at most 5.5 units). Once the front has arrived on
// a surface the water splashes there, wets the wall once a second and flushes away any loose
// thing it hits (or a pearl, which is never loose). After release the stream's sound fades in
// proportion to how far the front had travelled.
//
// In a scene: a child of "/3d_camera" with an audio source and, among its children, the jet: a
// particle system with its emission controller. It needs "/3d_camera/hit_target".
// See assets/gameobjects/instruments/flusher.json.
#include "instruments/held_instrument.hpp"
#include "platform/core/math.hpp"

namespace engine {
class audio_source;
class transform;
}  // namespace engine

namespace pellimor {

class particle_emission_controller;

class flusher : public held_instrument<flusher, instrument_id("flusher")> {
 public:
  static constexpr float c_flush_volume = 0.7f;
  static constexpr float c_ray_length = instrument_of(instrument_id("flusher")).reach;
  static constexpr float c_front_speed = 10.0f;
  static constexpr float c_turn_rate = 100.0f;
  static constexpr float c_wash_interval = 1.0f;
  static constexpr float c_wash_radius = 1.5f;
  static constexpr float c_wash_alpha = 0.5f;

  // How far the stream's front has travelled (units); it has arrived when it reaches the aim's
  // distance. Back to 0 on release.
  float m_flush_progress = 0.0f;
  // "/3d_camera/hit_target", put on the aim at the hit or at full reach.
  engine::transform* m_target = nullptr;
  // The jet among the children; the splash is the level's particle clone, put where it lands.
  particle_emission_controller* m_stream = nullptr;
  particle_emission_controller* m_splash = nullptr;
  // The aim's distance on the last frame fire was down: the fading sound is measured against it.
  float m_last_distance = c_ray_length;
  // Follows the front while fire is held and falls at the front's speed after, so the sound
  // fades by how far the front had gone.
  float m_stream_volume_mult = 0.0f;
  engine::audio_source* m_audio = nullptr;
  // Seconds until the arrived stream next wets the wall; 0 wets it on arrival.
  float m_flush_timer = 0.0f;

  flusher() : held_instrument({0.46f, -0.27f, -0.15f}, {0.46f, -0.27f, 0.516f}) {}

  void awake() override;
  void start() override;

  void on_game_pause() override;
  void stop_all_sounds_and_particles() override;

 private:
  void on_instrument_state_update() override;
  void on_stowed() override;
  void stop_particles();
};

}  // namespace pellimor
