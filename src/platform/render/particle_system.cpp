/*
 * Simulates particles on the CPU and draws them as one mesh of camera-facing quads. update() runs
 * simulate(), which ages and moves the living particles, then advances the emission clock and
 * calls spawn() for what has fallen due. collect() turns the resulting m_particles into vertices
 * in m_quads and submits a single draw. It also stores the box that bounds() reports, so that box
 * is as old as the last collect().
 */
#include "platform/render/particle_system.hpp"

#include <algorithm>
#include <cmath>

#include "platform/core/random.hpp"
#include "platform/core/time.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/procedural_texture.hpp"
#include "platform/render/render_fields.hpp"
#include "platform/render/render_list.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene_object.hpp"

namespace engine {
namespace {
constexpr float gravity = 9.81f;

// One default material per blend mode, made on first use and shared by the systems that have no
// material of their own.
material* sprite_material(bool additive) {
  static material* mats[2] = {nullptr, nullptr};
  material*& m = mats[additive ? 1 : 0];
  if (!m) {
    m = new material(shader::find(additive ? "particles_additive" : "particles"));  // lives for the run
    m->set_name(additive ? "default_particles_additive" : "default_particles");
    m->set_main_texture(procedural_texture::get({{"generator", "soft_circle"}, {"size", 32}, {"filter", "bilinear"}},
                                                "default particle sprite"));
  }
  return m;
}
}  // namespace

particle_system::particle_system() : m_quads(std::make_unique<engine::mesh>()) { m_quads->mark_dynamic(); }
particle_system::~particle_system() = default;

// Restarts the clock but keeps the living particles; call clear() first for an empty start.
void particle_system::play() {
  m_playing = true;
  m_emitting = true;
  m_time = 0.0f;
  m_emit_accumulator = 0.0;
  // Bursts at time 0 fire on the first step after play.
  m_first_step = true;
  if (m_particles.capacity() < static_cast<std::size_t>(std::max(m_max_particles, 0)))
    m_particles.reserve(static_cast<std::size_t>(m_max_particles));
}

void particle_system::stop(bool clear_particles) {
  m_playing = false;
  // simulate() goes on ageing and moving the particles that are left, as only its emission half
  // depends on this flag.
  m_emitting = false;
  if (clear_particles) clear();
}

void particle_system::clear() { m_particles.clear(); }

void particle_system::emit(int count) { spawn(count); }

void particle_system::on_enable() {
  renderer::on_enable();
  if (m_play_on_awake) play();
}

void particle_system::update() { simulate(time::delta()); }

void particle_system::spawn(int count) {
  if (count <= 0) return;
  const std::size_t cap = static_cast<std::size_t>(std::max(m_max_particles, 0));
  if (m_particles.capacity() < cap) m_particles.reserve(cap);
  const auto& t = transform();
  const float cone_tan = std::tan(math::clamp(m_shape_angle, 0.0f, 89.0f) * math::deg2rad);
  // What does not fit under the cap is dropped, not postponed: with 990 living, a cap of 1000 and
  // a count of 30, ten are made.
  for (int i = 0; i < count && m_particles.size() < cap; ++i) {
    // Position and direction start in the emitter's own space, shooting along +z.
    vec3 p(0.0f), d(0, 0, 1);
    switch (m_shape) {
      case particle_shape::point:
        break;
      case particle_shape::sphere:
      case particle_shape::hemisphere:
        d = random::unit_vector();
        if (m_shape == particle_shape::hemisphere) d.z = std::fabs(d.z);
        p = d * (m_shape_radius * random::value());
        break;
      case particle_shape::cone: {
        // The square root spreads the points evenly over the disc; a plain random radius would
        // crowd them at the centre.
        float r = std::sqrt(random::value()), a = random::range(0.0f, 6.2831853f);
        vec2 q(r * std::cos(a), r * std::sin(a));
        p = vec3(q * m_shape_radius, 0.0f);
        // The same q sets place and tilt, so a particle from the centre flies straight and one
        // from the rim leans by the full angle. At 45 degrees the tangent is 1, and q = (1, 0)
        // gives the direction (1, 0, 1) before normalising.
        d = glm::normalize(vec3(q * cone_tan, 1.0f));
        break;
      }
    }
    particle pt;
    const float speed = random::range(m_start_speed.x, m_start_speed.y);
    // World-space particles are placed once, at birth, and stay behind when the emitter moves.
    // Local ones follow it, because collect() applies the current transform to them.
    if (m_world_space) {
      pt.position = t.transform_point(p);
      pt.velocity = t.transform_direction(d) * speed;
    } else {
      pt.position = p;
      pt.velocity = d * speed;
    }
    // One factor for all four channels, so the colour lies on the straight blend between the two
    // ends instead of mixing channels independently.
    const float k = random::value();
    pt.start_color = color(math::lerp(m_start_color_min.r, m_start_color_max.r, k), math::lerp(m_start_color_min.g, m_start_color_max.g, k),
                           math::lerp(m_start_color_min.b, m_start_color_max.b, k), math::lerp(m_start_color_min.a, m_start_color_max.a, k));
    pt.start_size = random::range(m_start_size.x, m_start_size.y);
    // The lower limit keeps collect() from dividing by zero when it computes age over lifetime.
    pt.lifetime = std::max(random::range(m_start_lifetime.x, m_start_lifetime.y), 1e-4f);
    pt.age = 0.0f;
    m_particles.push_back(pt);
  }
}

void particle_system::simulate(float dt) {
  if (dt < 0) dt = 0;
  // Age and move the living first, so that this step's newcomers start at age 0.
  vec3 g(0.0f, -gravity * m_gravity_modifier, 0.0f);
  // Local velocities are in the emitter's axes, so world-down has to be turned into them.
  if (!m_world_space) g = transform().inverse_transform_direction(g);
  // Drag 2 over 0.1 s keeps 0.8 of the velocity. The limit at 0 makes a long step stop the
  // particle, where 1 - 2 * 1 would reverse it.
  const float keep = std::max(0.0f, 1.0f - m_drag * dt);
  for (std::size_t i = 0; i < m_particles.size();) {
    particle& p = m_particles[i];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last particle fills the gap and i stays put, so that the moved one gets its own step
      // next. This is cheap but does not keep the particles in order.
      p = m_particles.back();
      m_particles.pop_back();
      continue;
    }
    p.velocity = (p.velocity + g * dt) * keep;
    p.position += p.velocity * dt;
    ++i;
  }

  if (m_emitting) {
    const double delay = m_start_delay;
    // Times before the delay is over are negative. With a delay of 1, a step from 0.9 to 1.1 runs
    // from -0.1 to 0.1, and only the last 0.1 s emits.
    const double before = m_time - delay;
    m_time += dt;
    double now = m_time - delay;
    const bool first = m_first_step;
    m_first_step = false;
    const double duration = std::max(static_cast<double>(m_duration), 1e-3);
    // The interval leaves out its start and includes its end, so a burst exactly on a step
    // boundary fires in one step, not in both. The start is included only where a loop begins, or
    // bursts at time 0 would be lost.
    auto bursts_between = [&](double from, double to, bool inclusive_from) {
      for (const auto& b : m_bursts)
        if ((b.time > from || (inclusive_from && b.time >= from)) && b.time <= to) spawn(b.count);
    };
    if (now >= 0.0) {
      const double emit_from = std::max(before, 0.0);
      const bool from_start = first || before < 0.0;
      const double rate = m_emission_enabled ? m_rate_over_time : 0.0;
      if (now >= duration && m_looping) {
        // Wrap into the next loop; bursts of both loops fire.
        bursts_between(emit_from, duration, from_start);
        // With duration 5 and rate 40, a step from 4.9 to 5.1 adds 4 for the end of the old loop
        // and 4 for the start of the new one.
        m_emit_accumulator += rate * (duration - emit_from);
        now -= duration;
        // Only the duration is taken off, so the start delay is not waited for again in later
        // loops.
        m_time -= duration;
        bursts_between(0.0, now, true);
        m_emit_accumulator += rate * now;
      } else {
        const double until = std::min(now, duration);
        bursts_between(emit_from, until, from_start);
        if (until > emit_from) m_emit_accumulator += rate * (until - emit_from);
        if (now >= duration) m_emitting = false;
      }
      // A hair of tolerance so that rate x time in whole numbers gives whole counts.
      const int n = static_cast<int>(std::floor(m_emit_accumulator + 1e-6));
      if (n > 0) {
        // The fraction is carried over: at rate 10 and steps of 0.016 s each step adds 0.16, the
        // seventh reaches 1.12, one particle is made and 0.12 remains.
        m_emit_accumulator -= n;
        // The tolerance above can round up, which leaves a tiny negative remainder.
        if (m_emit_accumulator < 0) m_emit_accumulator = 0;
        spawn(n);
      }
    }
  }
  if (m_playing && !m_emitting && !m_looping && m_particles.empty()) m_playing = false;
}

engine::material* particle_system::draw_material() {
  return m_material ? m_material : sprite_material(m_blend == blend_mode::additive);
}

engine::bounds particle_system::bounds() const {
  if (m_particles.empty()) return engine::bounds(transform().position(), vec3(0.0f));
  return m_bounds;
}

void particle_system::collect(render_list& list, const camera_view& view) {
  const std::size_t n = m_particles.size();
  if (n == 0) return;
  auto& pos = m_quads->edit_vertices();
  auto& col = m_quads->edit_colors();
  auto& uv = m_quads->edit_uvs();
  pos.resize(n * 4);
  col.resize(n * 4);
  uv.resize(n * 4);
  const mat4 model = m_world_space ? mat4(1.0f) : transform().local_to_world();
  // Starts inside out, so the first particle sets both corners.
  vec3 mn(math::infinity), mx(-math::infinity);
  for (std::size_t i = 0; i < n; ++i) {
    const particle& p = m_particles[i];
    const float t = p.age / p.lifetime;
    const float half = 0.5f * p.start_size * m_size_over_lifetime.evaluate(t);
    const color g = m_color_over_lifetime.evaluate(t);
    const color c(p.start_color.r * g.r, p.start_color.g * g.g, p.start_color.b * g.b, p.start_color.a * g.a);
    // Local particles are brought into world space here, which is why the list gets an identity
    // matrix below. The size is not scaled by the transform.
    const vec3 centre = m_world_space ? p.position : vec3(model * vec4(p.position, 1.0f));
    const vec3 r = view.right * half, u = view.up * half;
    // Corners go bottom left, top left, top right, bottom right along the view's axes; the uvs and
    // the index pattern below rely on this order.
    pos[i * 4] = centre - r - u;
    pos[i * 4 + 1] = centre - r + u;
    pos[i * 4 + 2] = centre + r + u;
    pos[i * 4 + 3] = centre + r - u;
    uv[i * 4] = vec2(0, 0);
    uv[i * 4 + 1] = vec2(0, 1);
    uv[i * 4 + 2] = vec2(1, 1);
    uv[i * 4 + 3] = vec2(1, 0);
    col[i * 4] = col[i * 4 + 1] = col[i * 4 + 2] = col[i * 4 + 3] = c;
    mn = glm::min(mn, centre - vec3(half));
    mx = glm::max(mx, centre + vec3(half));
  }
  m_bounds.set_min_max(mn, mx);
  const std::size_t cap = std::max(n, static_cast<std::size_t>(std::max(m_max_particles, 0)));
  // The indices follow the same pattern for every quad, so they are built for the whole cap and
  // rebuilt only when it grows. A cap of 1000 gives 6000 indices, of which 20 living particles
  // draw 120.
  if (m_quads->triangles().size() < cap * 6) {
    auto& tri = m_quads->edit_triangles();
    tri.clear();
    tri.reserve(cap * 6);
    for (std::uint32_t q = 0; q < cap; ++q) {
      std::uint32_t a = q * 4;
      tri.insert(tri.end(), {a, a + 1, a + 2, a, a + 2, a + 3});
    }
  }
  list.add(*m_quads, mat4(1.0f), draw_material(), m_bounds, this, static_cast<int>(n * 6));
}

namespace {
// A single number becomes both ends; a reversed pair is swapped, so [4, 2] reads as 2 to 4.
vec2 read_range(const json& j, const load_context& c) {
  if (j.is_number()) return vec2(j.get<float>());
  vec2 v;
  field_io<vec2>::read(j, v, c);
  if (v.y < v.x) std::swap(v.x, v.y);
  return v;
}

const registration<particle_system> k_particle_system("particle_system", [](auto& f) {
  f.field("m_duration", &particle_system::m_duration);
  f.field("m_looping", &particle_system::m_looping);
  f.field("m_play_on_awake", &particle_system::m_play_on_awake);
  f.field("m_start_delay", &particle_system::m_start_delay);
  f.custom("m_start_lifetime", [](particle_system& p, const json& j, const load_context& c) { p.m_start_lifetime = read_range(j, c); });
  f.custom("m_start_speed", [](particle_system& p, const json& j, const load_context& c) { p.m_start_speed = read_range(j, c); });
  f.custom("m_start_size", [](particle_system& p, const json& j, const load_context& c) { p.m_start_size = read_range(j, c); });
  f.custom("m_start_color", [](particle_system& p, const json& j, const load_context& c) {
    // The first element tells the forms apart: an array there means two colours, a number means a
    // single one.
    if (j.is_array() && j.size() == 2 && j[0].is_array()) {
      field_io<color>::read(j[0], p.m_start_color_min, c);
      field_io<color>::read(j[1], p.m_start_color_max, c);
    } else {
      field_io<color>::read(j, p.m_start_color_min, c);
      p.m_start_color_max = p.m_start_color_min;
    }
  });
  f.field("m_gravity_modifier", &particle_system::m_gravity_modifier);
  f.field("m_drag", &particle_system::m_drag);
  f.field("m_world_space", &particle_system::m_world_space);
  f.field("m_max_particles", &particle_system::m_max_particles);
  f.field("m_emission_enabled", &particle_system::m_emission_enabled);
  f.field("m_rate_over_time", &particle_system::m_rate_over_time);
  f.custom("m_bursts", [](particle_system& p, const json& j, const load_context& c) {
    if (!j.is_array()) c.fail("expected [[time, count], ...]");
    // A description replaces the bursts already there instead of adding to them.
    p.m_bursts.clear();
    for (auto& b : j) {
      // The count must be written as an integer: 30 passes, 30.0 does not.
      if (!b.is_array() || b.size() != 2 || !b[0].is_number() || !b[1].is_number_integer())
        c.fail("expected [[time, count], ...]");
      p.m_bursts.push_back({b[0].get<float>(), b[1].get<int>()});
    }
  });
  f.field("m_shape", &particle_system::m_shape);
  f.field("m_shape_radius", &particle_system::m_shape_radius);
  f.field("m_shape_angle", &particle_system::m_shape_angle);
  f.field("m_color_over_lifetime", &particle_system::m_color_over_lifetime);
  f.field("m_size_over_lifetime", &particle_system::m_size_over_lifetime);
  f.field("m_blend", &particle_system::m_blend);
  f.field("m_material", &particle_system::m_material);
});
}  // namespace

}  // namespace engine
