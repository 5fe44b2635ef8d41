#include "colon/colon.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "colon/starting_blood.hpp"
#include "frame/help_lib.hpp"
#include "frame/sound_clips.hpp"
#include "platform/audio/audio_clip.hpp"
#include "platform/audio/audio_source.hpp"
#include "platform/core/time.hpp"
#include "platform/physics/mesh_collider.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/mesh_renderer.hpp"
#include "platform/render/shader.hpp"
#include "platform/scene/world.hpp"
#include "settings/help_lib_settings.hpp"

namespace pellimor {

using engine::color;
using engine::vec3;

colon::colon() : m_water_prop_name(engine::shader::property_to_id("_WaterTex")) {
  // What its files say too ("m_kind": "colon"), and so for a wall made in code.
  m_thing_type = thing_type::colon;
}

colon::~colon() {
  if (s_instance == this) s_instance = nullptr;
}

void colon::awake() {
  thing::awake();
  s_instance = this;

  // The renderer's own copies: the colon rewrites the vertices and colours every step, and
  // scrolls the water texture, without touching anything that shares the authored assets.
  auto* mr = get_component<engine::mesh_renderer>();
  if (mr) {
    m_mesh_copy = mr->mesh();
    m_material_copy = mr->material();
  }

  const std::size_t n = m_mesh_copy ? m_mesh_copy->vertices().size() : 0;
  if (m_mesh_copy) {
    m_input_vertices = m_mesh_copy->vertices();
    m_input_colours = m_mesh_copy->colors();
  }
  // Colour operations index both arrays by vertex; a mesh that came without colours is white.
  m_input_colours.resize(n, color(1, 1, 1, 1));
  m_ouput_vertices.assign(n, vec3(0.0f));
  m_vertice_grab_weights.assign(n, 0.0f);
  m_output_colours.assign(n, color(1, 1, 1, 0));

  const float m = help_lib::c_colon_pulsate_mult;
  const vec3 amp{colon_displacement::c_amp_x * m, colon_displacement::c_amp_y * m, colon_displacement::c_amp_z * m};
  m_wave_sin.resize(n * 3);
  m_wave_cos.resize(n * 3);
  for (std::size_t i = 0; i < n; ++i) {
    const vec3& p = m_input_vertices[i];
    // x is driven by x, y by z, z by y.
    const vec3 phase{p.x, p.z, p.y};
    for (int k = 0; k < 3; ++k) {
      m_wave_sin[i * 3 + k] = amp[k] * std::sin(phase[k]);
      m_wave_cos[i * 3 + k] = amp[k] * std::cos(phase[k]);
    }
  }

  // The wall collides with its rest shape, built once; the pulsation is too small to matter to
  // what lies on it, and refitting a level-sized tree every step would cost more than the rest.
  auto* mc = get_component<engine::mesh_collider>();
  if (mc && mc->vertices().empty() && m_mesh_copy) mc->set_mesh(m_input_vertices, m_mesh_copy->triangles());

  m_hp = c_start_hp;
}

void colon::start() {
  thing::start();

  const std::size_t n = m_input_vertices.size();
  for (std::size_t i = 0; i < n; ++i) {
    m_ouput_vertices[i] = m_input_vertices[i];
    const color& c = m_input_colours[i];
    m_output_colours[i] = color(c.r, c.g, c.b, 0.0f);
  }
  if (m_mesh_copy) {
    m_mesh_copy->set_vertices(m_ouput_vertices);
    m_mesh_copy->recalculate_bounds();
    // A wall in parts moves each part when it is drawn; parts that name vertices it does not
    // have leave it moving whole.
    const auto& parts = m_mesh_copy->parts();
    m_in_parts = !parts.empty();
    for (const auto& p : parts)
      if (std::size_t{p.first_vertex} + p.vertex_count > n) m_in_parts = false;
    m_mesh_copy->set_part_source(m_in_parts ? this : nullptr);
    m_step = 0;
    m_terms = {};
    m_part_steps.assign(m_in_parts ? parts.size() : 0, 0);
    m_rest_part_bounds.clear();
    m_rest_bounds = m_mesh_copy->bounds();
    if (m_in_parts) {
      m_mesh_copy->recalculate_part_bounds();
      for (const auto& p : parts) m_rest_part_bounds.push_back(p.bounds);
      m_part_margin = vec3(-1.0f);
      grow_part_bounds();
    }
  }
  // The authored alpha is not water: show the dry wall from the first frame.
  upload_colours();

  m_grab_elastic = 0.0f;
  m_grab_vector = vec3(0.0f);
  stamp_blood_markers();
  m_alpha_max = 0.0f;
  // For its first few physics steps the wall keeps the wet shader, which draws a dry wall the
  // same, and then takes the dry one: a software rasteriser compiles a program when it first
  // draws with it, so both are ready (and their memory taken) with the step's load, not the
  // water's as a hitch at the first flush.
  m_wet_warmup_steps = c_wet_warmup_steps;
  m_alpha_timer = 1.0f;
  create_audio();
}

void colon::stamp_blood_markers() {
  for (starting_blood* b : engine::world::instance().find_objects_of_type<starting_blood>()) {
    if (!b->is_active_and_enabled()) continue;
    set_vertex_colour(b->transform().position(), b->m_radius, c_blood_col);
  }
}

void colon::create_audio() {
  // The sound catalogue's clips; a scene without the catalogue (development scenes) loads the
  // same files itself.
  sound_clips* clips = sound_clips::get();
  engine::audio_clip* stretch_clip = clips ? clips->m_colon_stretch : engine::audio_clip::load("sounds/colon_elastic_stretch");
  engine::audio_clip* snap_clip = clips ? clips->m_colon_stretch_snap : engine::audio_clip::load("sounds/colon_elastic_snap");
  auto& w = engine::world::instance();

  auto& stretch = w.create_object("colon_stretch_audio");
  m_stretch_audio = stretch.add_component<engine::audio_source>();
  m_stretch_audio->m_play_on_awake = false;
  m_stretch_audio->set_clip(stretch_clip);
  m_stretch_audio->set_loop(true);
  m_stretch_audio->set_pitch(0.4f);

  auto& slap = w.create_object("colon_slap_audio");
  m_slap_audio = slap.add_component<engine::audio_source>();
  m_slap_audio->m_play_on_awake = false;
  m_slap_audio->set_clip(snap_clip);
  m_slap_audio->set_loop(false);
  m_slap_audio->set_pitch(0.6f);
}

void colon::fixed_update() {
  const float t = engine::time::now();
  if (m_in_parts) {
    set_wave_terms(t);
    ++m_step;
    grow_part_bounds();
  } else {
    displace_vertices(t);
  }

  if (m_wet_warmup_steps > 0 && --m_wet_warmup_steps == 0) match_water_shader();
  m_alpha_timer -= engine::time::delta();
  if (m_alpha_timer < 0.0f) {
    if (m_alpha_max != 0.0f) {
      m_alpha_max = std::max(m_alpha_max - c_dry_step, 0.0f);
      for (color& c : m_output_colours) c.a = std::max(c.a - c_dry_step, 0.0f);
      upload_colours();
      match_water_shader();
    }
    m_alpha_timer = 1.0f;
  }

  if (m_material_copy) m_material_copy->set_texture_offset(m_water_prop_name, engine::vec2(0.0f, t * c_water_scroll_speed));
}

namespace {
// Four floats in one SIMD register (SSE on desktops, NEON on phones).
typedef float v4 __attribute__((vector_size(16)));
inline v4 load4(const float* p) {
  v4 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}
inline void store4(float* p, v4 v) { std::memcpy(p, &v, sizeof v); }
inline v4 min4(v4 a, v4 b) { return a < b ? a : b; }
inline v4 max4(v4 a, v4 b) { return a > b ? a : b; }

struct wave_step {
  const float* rest;
  const float* wave_sin;
  const float* wave_cos;
  const float* weight;
  float* out;
  std::size_t vertices;
  float sin_s[12];  // sin(f s) per axis, repeated for four vertices
  float cos_s[12];
  float pull[12];   // grab vector x elastic, likewise
};

// Displaces every vertex and returns the bounds. Four vertices (twelve floats, three
// registers) per iteration; the pull term only when the wall is held or snapping back.
template <bool Pulled> engine::bounds displace_all(const wave_step& w) {
  const v4 s0 = load4(w.sin_s), s1 = load4(w.sin_s + 4), s2 = load4(w.sin_s + 8);
  const v4 c0 = load4(w.cos_s), c1 = load4(w.cos_s + 4), c2 = load4(w.cos_s + 8);
  const v4 g0 = load4(w.pull), g1 = load4(w.pull + 4), g2 = load4(w.pull + 8);
  constexpr float inf = std::numeric_limits<float>::infinity();
  v4 lo0{inf, inf, inf, inf}, lo1 = lo0, lo2 = lo0;
  v4 hi0 = -lo0, hi1 = hi0, hi2 = hi0;
  const std::size_t count = w.vertices * 3;
  const float* r = w.rest;
  const float* ws = w.wave_sin;
  const float* wc = w.wave_cos;
  float* out = w.out;
  std::size_t j = 0;
  for (; j + 12 <= count; j += 12) {
    v4 p0 = load4(r + j) + s0 * load4(wc + j) + c0 * load4(ws + j);
    v4 p1 = load4(r + j + 4) + s1 * load4(wc + j + 4) + c1 * load4(ws + j + 4);
    v4 p2 = load4(r + j + 8) + s2 * load4(wc + j + 8) + c2 * load4(ws + j + 8);
    if constexpr (Pulled) {
      const float* k = w.weight + j / 3;
      p0 += g0 * v4{k[0], k[0], k[0], k[1]};
      p1 += g1 * v4{k[1], k[1], k[2], k[2]};
      p2 += g2 * v4{k[2], k[3], k[3], k[3]};
    }
    store4(out + j, p0);
    store4(out + j + 4, p1);
    store4(out + j + 8, p2);
    lo0 = min4(lo0, p0);
    lo1 = min4(lo1, p1);
    lo2 = min4(lo2, p2);
    hi0 = max4(hi0, p0);
    hi1 = max4(hi1, p1);
    hi2 = max4(hi2, p2);
  }
  const v4 lo[3] = {lo0, lo1, lo2}, hi[3] = {hi0, hi1, hi2};
  vec3 mn{inf}, mx{-inf};
  for (int k = 0; k < 12; ++k) {
    mn[k % 3] = std::min(mn[k % 3], lo[k / 4][k % 4]);
    mx[k % 3] = std::max(mx[k % 3], hi[k / 4][k % 4]);
  }
  for (int k = 0; j < count; ++j, ++k) {
    float p = r[j] + w.sin_s[k] * wc[j] + w.cos_s[k] * ws[j];
    if constexpr (Pulled) p += w.pull[k] * w.weight[j / 3];
    out[j] = p;
    mn[k % 3] = std::min(mn[k % 3], p);
    mx[k % 3] = std::max(mx[k % 3], p);
  }
  return engine::bounds::from_min_max(mn, mx);
}
}  // namespace

void colon::set_wave_terms(float t) {
  // sin(f s + q) = sin(f s) cos q + cos(f s) sin q: three sines and cosines per step, then two
  // multiply-adds per coordinate, over flat arrays laid out like the vertices.
  const float s = t * help_lib::c_colon_pulsate_speed;
  const vec3 fs{colon_displacement::c_freq_x * s, colon_displacement::c_freq_y * s, colon_displacement::c_freq_z * s};
  for (int k = 0; k < 3; ++k) {
    m_terms.sin_s[k] = std::sin(fs[k]);
    m_terms.cos_s[k] = std::cos(fs[k]);
  }
  m_terms.pull = m_grab_vector * elastic();
}

engine::bounds colon::displace_range(std::size_t first, std::size_t count) {
  wave_step w{&m_input_vertices[first].x, m_wave_sin.data() + first * 3, m_wave_cos.data() + first * 3,
              m_vertice_grab_weights.data() + first, &m_ouput_vertices[first].x, count, {}, {}, {}};
  for (int k = 0; k < 12; ++k) {
    w.sin_s[k] = m_terms.sin_s[k % 3];
    w.cos_s[k] = m_terms.cos_s[k % 3];
    w.pull[k] = m_terms.pull[k % 3];
  }
  return m_terms.pull != vec3(0.0f) ? displace_all<true>(w) : displace_all<false>(w);
}

void colon::displace_vertices(float t) {
  const std::size_t n = m_input_vertices.size();
  if (n == 0) return;
  set_wave_terms(t);
  const engine::bounds b = displace_range(0, n);
  if (m_mesh_copy) {
    m_mesh_copy->set_vertices(m_ouput_vertices);
    m_mesh_copy->set_bounds(b);
  }
  if (m_in_parts) {
    ++m_step;
    std::fill(m_part_steps.begin(), m_part_steps.end(), m_step);
    grow_part_bounds();
  }
}

void colon::prepare_part(std::size_t index) {
  if (index >= m_part_steps.size() || m_part_steps[index] == m_step) return;
  m_part_steps[index] = m_step;
  const auto& p = m_mesh_copy->parts()[index];
  displace_range(p.first_vertex, p.vertex_count);
  auto& v = m_mesh_copy->edit_vertices(p.first_vertex, p.vertex_count);
  std::copy_n(m_ouput_vertices.begin() + p.first_vertex, p.vertex_count, v.begin() + p.first_vertex);
}

void colon::grow_part_bounds() {
  const float m = help_lib::c_colon_pulsate_mult;
  const vec3 margin = vec3(colon_displacement::c_amp_x, colon_displacement::c_amp_y, colon_displacement::c_amp_z) * std::fabs(m) +
                      glm::abs(m_terms.pull);
  if (margin == m_part_margin) return;
  m_part_margin = margin;
  auto& parts = m_mesh_copy->edit_parts();
  for (std::size_t i = 0; i < parts.size(); ++i)
    parts[i].bounds = engine::bounds::from_min_max(m_rest_part_bounds[i].min() - margin, m_rest_part_bounds[i].max() + margin);
  m_mesh_copy->set_bounds(engine::bounds::from_min_max(m_rest_bounds.min() - margin, m_rest_bounds.max() + margin));
}

vec3 colon::displaced_position(const vec3& rest, const vec3& grab_origin) const {
  return colon_displacement::displaced(rest, engine::time::now(), m_grab_vector,
                                       colon_displacement::grab_weight(rest, grab_origin), elastic());
}

void colon::set_vertex_colour(const vec3& origin, float radius, const color& col) {
  const std::size_t n = m_input_vertices.size();
  for (std::size_t i = 0; i < n; ++i) {
    const float d = glm::length(m_input_vertices[i] - origin);
    // Hard edged: 1 strictly inside the radius, 0 on and beyond it.
    const float k = std::ceil(engine::math::clamp01(1.0f - d / radius));
    if (k > 0.0f) {
      color& c = m_output_colours[i];
      c.r = col.r;
      c.g = col.g;
      c.b = col.b;
    }
  }
  upload_colours();
}

void colon::set_vertex_blood(const vec3& origin, float radius) { set_vertex_colour(origin, radius, c_blood_col); }

void colon::set_vertex_burn(const vec3& origin, float radius) { set_vertex_colour(origin, radius, c_burn_col); }

void colon::set_vertex_alpha(const vec3& origin, float radius, float alpha) {
  const std::size_t n = m_input_vertices.size();
  for (std::size_t i = 0; i < n; ++i) {
    const float d = glm::length(m_input_vertices[i] - origin);
    const float k = std::ceil(engine::math::clamp01(1.0f - d / radius));
    if (k > 0.0f) m_output_colours[i].a = alpha;
  }
  upload_colours();
  m_alpha_max = std::max(m_alpha_max, alpha);
  match_water_shader();
}

void colon::match_water_shader() {
  if (!m_material_copy) return;
  static engine::shader* const wet = engine::shader::find("colon_wall");
  static engine::shader* const dry = engine::shader::find("colon_wall_dry");
  engine::shader* now = m_material_copy->get_shader();
  // A wall given some other shader keeps it.
  if (now != wet && now != dry) return;
  engine::shader* want = m_alpha_max > 0.0f ? wet : dry;
  if (want == now) return;
  const engine::render_state state = m_material_copy->state();
  m_material_copy->set_shader(want);
  m_material_copy->state() = state;
}

void colon::set_vertex_water(const vec3& origin, float radius) { set_vertex_alpha(origin, radius, c_wet_alpha); }

void colon::compute_grab_weights(const vec3& initial_grab_position) {
  m_grab_origin = initial_grab_position;
  const std::size_t n = m_input_vertices.size();
  for (std::size_t i = 0; i < n; ++i)
    m_vertice_grab_weights[i] = colon_displacement::grab_weight(m_input_vertices[i], initial_grab_position);
}

void colon::play_elastic_snap_sound(float volume_mult) {
  if (!m_slap_audio) return;
  m_slap_audio->set_volume(volume_mult * 0.45f * help_lib::get_sound_volume());
  m_slap_audio->play();
}

void colon::play_elastic_stretch_sound(float volume_mult) {
  if (!m_stretch_audio) return;
  m_stretch_audio->set_volume(volume_mult * 0.6f * help_lib::get_sound_volume());
  if (!m_stretch_audio->is_playing()) m_stretch_audio->play();
}

void colon::upload_colours() {
  if (m_mesh_copy) m_mesh_copy->set_colors(m_output_colours);
}

void colon::on_destroy() {
  if (s_instance == this) s_instance = nullptr;
  if (m_mesh_copy && m_mesh_copy->part_source() == this) m_mesh_copy->set_part_source(nullptr);
  // The mesh and material copies belong to the renderer on the same object and go with it.
  m_mesh_copy = nullptr;
  m_material_copy = nullptr;
  thing::on_destroy();
}

}  // namespace pellimor
