#pragma once
// The bowel wall of a gameplay scene. The colon owns a private copy of the wall mesh; every
// physics step it moves each vertex by the pulsation and the grabber's elastic pull, and it
// keeps per-vertex colours that the instruments paint: red, green and blue are the wall's tint
// (blood, burns), alpha is the water channel, which dries off once per second. While no vertex
// is wet the wall is drawn with "colon_wall_dry" instead of "colon_wall".
//
// Other components reach it through colon::get().
//   Painting:  set_vertex_colour / set_vertex_blood / set_vertex_burn (tint, alpha kept),
//              set_vertex_alpha / set_vertex_water (water set, not added).
//   Grabbing:  compute_grab_weights(grab point), then write m_grab_vector (pull) and
//              m_grab_elastic (snap-back progress 0..1); play_elastic_*_sound, m_stretch_audio.
//   Riding:    displaced_position(rest) gives where a rest point on the wall is now, with the
//              same formula as the vertices (see colon_displacement).
// A wall generated in parts (a level's tube, chunk by chunk along its path) moves only the parts
// a camera draws, when it draws them, to the last physics step's time and pull; the collider is
// the rest shape either way.
// Stamps test rest positions against world points directly: the colon's object sits at the
// world origin, unrotated, at unit scale.
//
// In a scene, the wall is one object named "colon" on layer 3 with, in this order:
//   mesh_renderer  (m_mesh: a "tube" generator; m_material: "materials/colon_wall")
//   rigid_body     (m_is_kinematic true, m_use_gravity false)
//   mesh_collider  (left empty: the colon gives it the rest shape when it is created)
//   colon          (m_elastic_curve: 1 at 0, a damped wobble, 0 at 1)
// See assets/scenes/dev_colon_scene.json.
#include <vector>

#include "colon/colon_displacement.hpp"
#include "platform/anim/animation_curve.hpp"
#include "platform/core/math.hpp"
#include "platform/render/bounds.hpp"
#include "platform/render/mesh_part_source.hpp"
#include "things/thing.hpp"

namespace engine {
class audio_source;
class material;
class mesh;
}  // namespace engine

namespace pellimor {

class colon : public thing, private engine::mesh_part_source {
 public:
  static constexpr float c_start_hp = 1.5f;
  static constexpr float c_dry_step = 0.0625f;
  static constexpr float c_wet_alpha = 0.5f;
  static constexpr float c_water_scroll_speed = 0.3f;
  static inline const engine::color c_blood_col{1.0f, 0.0f, 0.0f, 0.0f};
  static inline const engine::color c_burn_col{0.3f, 0.05f, 0.3f, 0.0f};

  // Snap-back progress (0..1) to the factor on the grab offset: 1 at 0, 0 at 1. Set in the scene.
  engine::animation_curve m_elastic_curve;
  engine::mesh* m_mesh_copy = nullptr;  // owned; the renderer draws it
  // The rest shape, local = world; the paint stamps and grab weights measure against it.
  std::vector<engine::vec3> m_input_vertices;
  // The displaced vertices the mesh copy is given.
  std::vector<engine::vec3> m_ouput_vertices;
  // The authored vertex colours (white when the mesh has none); start takes their tint.
  std::vector<engine::color> m_input_colours;
  // The painted colours the mesh copy shows: tint in rgb, water in alpha.
  std::vector<engine::color> m_output_colours;
  // The grabber's pull on the wall (world units); zero when nothing is held.
  engine::vec3 m_grab_vector{0.0f};
  // How much of the pull each vertex takes, by its distance from the grab origin.
  std::vector<float> m_vertice_grab_weights;
  float m_grab_elastic = 0.0f;
  // Made on start on objects of their own: the looping stretch and the one-shot snap back.
  engine::audio_source* m_stretch_audio = nullptr;
  engine::audio_source* m_slap_audio = nullptr;
  engine::material* m_material_copy = nullptr;  // the renderer's private instance
  // The wettest alpha painted and not yet dried: drying stops touching the colours at 0.
  float m_alpha_max = 0.0f;
  // Seconds until the next drying step.
  float m_alpha_timer = 1.0f;
  // Physics steps left before the wall first takes the dry shader (see start()).
  static constexpr int c_wet_warmup_steps = 3;
  int m_wet_warmup_steps = 0;
  // The shader property id of the water texture whose offset scrolls with time.
  int m_water_prop_name;

  static inline colon* s_instance = nullptr;
  static colon* get() { return s_instance; }

  colon();
  ~colon() override;

  void awake() override;
  void start() override;
  void fixed_update() override;
  void on_destroy() override;

  void set_vertex_colour(const engine::vec3& origin, float radius, const engine::color& col);
  void set_vertex_blood(const engine::vec3& origin, float radius);
  void set_vertex_burn(const engine::vec3& origin, float radius);
  void set_vertex_alpha(const engine::vec3& origin, float radius, float alpha);
  void set_vertex_water(const engine::vec3& origin, float radius);
  void compute_grab_weights(const engine::vec3& initial_grab_position);
  void play_elastic_snap_sound(float volume_mult);
  void play_elastic_stretch_sound(float volume_mult);

  // The elastic-curve value at the current snap-back progress.
  float elastic() const { return m_elastic_curve.evaluate(m_grab_elastic); }
  // Where the grab that the weights were last computed for started (the grabber's initial
  // grab position); the origin before any grab.
  const engine::vec3& grab_origin() const { return m_grab_origin; }
  // Where a rest point on the wall is at the current game time, pulled by the grab exactly as
  // the vertices around it are.
  engine::vec3 displaced_position(const engine::vec3& rest) const { return displaced_position(rest, m_grab_origin); }
  engine::vec3 displaced_position(const engine::vec3& rest, const engine::vec3& grab_origin) const;

  // Moves every vertex for game time t (the physics step's work, without drying and scrolling).
  void displace_vertices(float t);

 private:
  // The wave and pull of one physics step, for the parts drawn after it.
  struct wave_terms {
    float sin_s[3] = {0, 0, 0};
    float cos_s[3] = {1, 1, 1};
    engine::vec3 pull{0.0f};
  };
  void set_wave_terms(float t);
  // The wall's shader with water while any vertex is wet, the dry one otherwise.
  void match_water_shader();
  engine::bounds displace_range(std::size_t first, std::size_t count);
  void prepare_part(std::size_t index) override;
  // Each part's rest bounds grown by the most the wave and the pull can move it.
  void grow_part_bounds();
  wave_terms m_terms;
  // The mesh copy has parts that fit its vertices: they move when drawn, not every step.
  bool m_in_parts = false;
  unsigned m_step = 0;                 // physics steps since the first run; 0 is the rest shape
  std::vector<unsigned> m_part_steps;  // the step each part's vertices were last moved to
  // The bounds of each part and of the whole mesh at rest, before growing by the margin.
  std::vector<engine::bounds> m_rest_part_bounds;
  engine::bounds m_rest_bounds;
  // The margin the bounds were last grown by; -1 forces the next growth.
  engine::vec3 m_part_margin{-1.0f};

  // Per-vertex wave coefficients laid out like the vertex array (x, y, z per vertex):
  // amplitude x sin and amplitude x cos of the coordinate driving each axis, so that a step
  // needs three sines for the whole mesh and then two multiply-adds per coordinate.
  std::vector<float> m_wave_sin;
  std::vector<float> m_wave_cos;
  void upload_colours();
  void stamp_blood_markers();
  void create_audio();

  engine::vec3 m_grab_origin{0.0f};
};

}  // namespace pellimor
