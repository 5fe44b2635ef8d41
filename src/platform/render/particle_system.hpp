#pragma once
// A particle effect: emits camera-facing billboards from a shape, at a constant rate over
// time and in bursts, simulates them in the frame update (gravity, drag) with the engine's
// random numbers, and colours and sizes them over their lifetime.
//
// A particle effect asset is an ordinary object template under assets/particles/ whose object
// carries a particle_system:
//   {"name": "blood_fountain", "components": [{"type": "particle_system",
//     "m_duration": 5, "m_looping": true, "m_play_on_awake": true, "m_start_delay": 0,
//     "m_start_lifetime": [0.6, 1.2],   number or [min, max]; likewise speed and size
//     "m_start_speed": [2, 4], "m_start_size": [0.05, 0.12],
//     "m_start_color": [1, 0, 0, 1]     or [[r, g, b, a], [r, g, b, a]]: random between
//     "m_gravity_modifier": 1, "m_drag": 0, "m_world_space": true, "m_max_particles": 500,
//     "m_emission_enabled": true, "m_rate_over_time": 40, "m_bursts": [[0, 30], [1.5, 10]],
//     "m_shape": "point"|"sphere"|"hemisphere"|"cone", "m_shape_radius": 0.1,
//     "m_shape_angle": 15 (cone half angle, degrees; emitters shoot along their +z),
//     "m_color_over_lifetime": [[0, 1, 1, 1, 1], [1, 1, 1, 1, 0]],  multiplies the start colour
//     "m_size_over_lifetime": [[0, 1], [1, 0.2]],
//     "m_blend": "alpha"|"additive",  the default material's blending (soft round sprite)
//     "m_material": optional material for the billboards}]}
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/render/float_curve.hpp"
#include "platform/render/gradient.hpp"
#include "platform/render/render_state.hpp"
#include "platform/render/renderer.hpp"

namespace engine {

class mesh;

enum class particle_shape { point, sphere, hemisphere, cone };

class particle_system : public renderer {
 public:
  struct burst {
    float time;
    int count;
  };

  float m_duration = 5.0f;
  bool m_looping = true;
  bool m_play_on_awake = true;
  float m_start_delay = 0.0f;
  vec2 m_start_lifetime{5.0f, 5.0f};  // min, max
  vec2 m_start_speed{5.0f, 5.0f};
  vec2 m_start_size{1.0f, 1.0f};
  color m_start_color_min{1, 1, 1, 1};
  color m_start_color_max{1, 1, 1, 1};
  float m_gravity_modifier = 0.0f;
  float m_drag = 0.0f;
  bool m_world_space = true;
  int m_max_particles = 1000;
  bool m_emission_enabled = true;
  float m_rate_over_time = 10.0f;
  std::vector<burst> m_bursts;
  particle_shape m_shape = particle_shape::cone;
  float m_shape_radius = 1.0f;
  float m_shape_angle = 25.0f;
  gradient m_color_over_lifetime;
  float_curve m_size_over_lifetime;
  blend_mode m_blend = blend_mode::alpha;

  particle_system();
  ~particle_system() override;

  // Starts (or restarts) the system's clock; emission begins after the start delay.
  void play();
  // Stops emitting; living particles live out their lives unless cleared.
  void stop(bool clear = false);
  void clear();
  // Emits particles at once, playing or not (capped by m_max_particles).
  void emit(int count);
  // True from play until stopped, or, when not looping, until the duration is over and the
  // last particle has died.
  bool is_playing() const { return m_playing; }
  bool is_emitting() const { return m_emitting; }
  int particle_count() const { return static_cast<int>(m_particles.size()); }
  float time() const { return static_cast<float>(m_time); }

  float emission_rate() const { return m_rate_over_time; }
  void set_emission_rate(float per_second) { m_rate_over_time = per_second < 0 ? 0 : per_second; }
  bool emission_enabled() const { return m_emission_enabled; }
  void set_emission_enabled(bool on) { m_emission_enabled = on; }

  // Advances the simulation; the frame update calls it with the frame time.
  void simulate(float dt);

  void on_enable() override;
  void update() override;
  engine::bounds bounds() const override;
  void collect(render_list& list, const camera_view& view) override;

 private:
  struct particle {
    vec3 position;
    vec3 velocity;
    color start_color;
    float start_size;
    float lifetime;
    float age;
  };
  void spawn(int count);
  engine::material* draw_material();

  std::vector<particle> m_particles;
  std::unique_ptr<engine::mesh> m_quads;
  engine::bounds m_bounds;
  double m_emit_accumulator = 0.0;
  double m_time = 0.0;  // double: rate x time must add up over long runs
  bool m_playing = false;
  bool m_emitting = false;
  bool m_first_step = false;
};

}  // namespace engine
