#pragma once
// Instrument 1. Held on anything (the wall included), it accumulates scanning time for that
// kind of thing; more than five seconds completes the scan: the level waits and the scan
// result screen shows what was found. A fresh press is needed to engage, and while engaged no
// kind's progress decays; released, progress drains at one second per second.
//
// In a scene: a child of "/3d_camera" with an audio source and the children "scanner_light"
// (a light), "spinner_0_mesh", "spinner_1_mesh", "spinner_2_mesh", "volume_light_mesh" and
// "volume_light_mesh_01" (renderers; the volume lights' textures scroll in as it spins up).
// See assets/gameobjects/instruments/scanner.json.
#include <array>
#include <vector>

#include "instruments/held_instrument.hpp"
#include "platform/core/math.hpp"

namespace engine {
class audio_source;
class light;
class material;
class renderer;
class transform;
}  // namespace engine

namespace pellimor {

class scanner : public held_instrument<scanner, instrument_id("scanner")> {
 public:
  static constexpr float c_spin_up_time_max = 0.75f;
  static constexpr float c_ray_length = instrument_of(instrument_id("scanner")).reach;
  // How long the aim may slip off the thing being scanned, onto the wall or into nothing, and
  // the scan go on as if it had not.
  static constexpr float c_slip_grace = 0.35f;
  // Turn of each spinner at full spin, hundreds of degrees per second.
  static constexpr std::array<float, 5> c_spinner_speeds{5.0f, -4.0f, 2.5f, 3.6f, -3.6f};

  engine::audio_source* m_audio = nullptr;
  // Seconds of spin-up, 0..c_spin_up_time_max: light, spinners, volume lights and hum follow it.
  float m_spin_up_time = 0.0f;
  int m_instrument_use_state = 0;  // 0 idle, 1 engaged
  // Seconds scanned per thing kind (indexed by thing_type); past help_lib::c_scan_time_max the
  // scan completes.
  std::vector<float> m_scan_progress;
  // Per kind, 1 when it was scanned since the last decay step, which then spares it.
  std::vector<int> m_scanned_last_frame;
  // The kind being scanned (-1 none) and how long the aim has been off it.
  int m_scan_kind = -1;
  float m_slip_time = 0.0f;
  engine::light* m_light = nullptr;
  std::array<engine::material*, 2> m_volume_light_material{};
  std::array<engine::renderer*, 2> m_volume_light_renderer{};
  std::array<engine::transform*, 5> m_spinners{};
  // The light's colour at full spin; it dims to black as the spin falls.
  engine::color m_light_colour{0.0f, 0.5f, 1.0f, 1.0f};

  scanner() : held_instrument({0.46f, -0.27f, -0.15f}, {0.46f, -0.27f, 0.43f}) {}

  void awake() override;
  void start() override;

  void on_game_pause() override;
  void stop_all_sounds_and_particles() override;

  void spin_up();
  void spin_down();
  void refresh_spin_up_effects(float _t);
  void reduce_scan_progress();

 private:
  void on_instrument_state_update() override;
  void on_moving_out() override;
  void on_stowed() override;
  void complete_scan(int type);
  void clear_progress();
  float spin() const;
};

}  // namespace pellimor
