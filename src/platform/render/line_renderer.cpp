/*
 * Draws a line through a list of points as a flat ribbon that turns towards the camera. For each
 * view, collect() rewrites the vertices of the one mesh the renderer owns, blending width and
 * colour by distance along the line, then adds that mesh to the render list. Points may be in
 * world or object space; world_point() settles which, so the rest of the code works in world
 * space.
 */
#include "platform/render/line_renderer.hpp"

#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/render_fields.hpp"
#include "platform/render/render_list.hpp"
#include "platform/scene/registry.hpp"
#include "platform/scene/scene_object.hpp"

namespace engine {
namespace {
// One material is shared by the renderers that have none of their own, and it is made on first
// use. Changing it changes them all.
material* default_line_material() {
  static material* m = [] {
    auto* d = new material(shader::find("line"));  // lives for the run
    d->set_name("default_line");
    return d;
  }();
  return m;
}
}  // namespace

line_renderer::line_renderer() : m_strip(std::make_unique<engine::mesh>()) { m_strip->mark_dynamic(); }
line_renderer::~line_renderer() = default;

// Points added by growing start at the origin, and a negative count empties the line.
void line_renderer::set_position_count(int n) { m_positions.resize(static_cast<std::size_t>(n < 0 ? 0 : n), vec3(0.0f)); }

void line_renderer::set_position(int index, const vec3& p) {
  if (index >= 0 && index < position_count()) m_positions[static_cast<std::size_t>(index)] = p;
}

vec3 line_renderer::get_position(int index) const {
  return index >= 0 && index < position_count() ? m_positions[static_cast<std::size_t>(index)] : vec3(0.0f);
}

void line_renderer::set_positions(const std::vector<vec3>& points) { m_positions.assign(points.begin(), points.end()); }

vec3 line_renderer::world_point(std::size_t i) const {
  return m_use_world_space ? m_positions[i] : transform().transform_point(m_positions[i]);
}

engine::bounds line_renderer::bounds() const {
  if (m_positions.empty()) return engine::bounds(transform().position(), vec3(0.0f));
  engine::bounds b(world_point(0), vec3(0.0f));
  for (std::size_t i = 1; i < m_positions.size(); ++i) b.encapsulate(world_point(i));
  // The ribbon reaches half its width to either side and its direction depends on the viewer, so
  // the box grows by the larger half width on each axis.
  float w = std::max(m_start_width, m_end_width) * m_width_multiplier * 0.5f;
  b.extents += vec3(w);
  return b;
}

void line_renderer::collect(render_list& list, const camera_view& view) {
  const std::size_t n = m_positions.size();
  // A ribbon needs at least two points and some width at one end; otherwise nothing is added.
  if (n < 2 || m_width_multiplier <= 0.0f || (m_start_width <= 0.0f && m_end_width <= 0.0f)) return;
  // Rebuilt for each camera: two vertices per point, spread across the view.
  auto& pos = m_strip->edit_vertices();
  auto& col = m_strip->edit_colors();
  auto& uv = m_strip->edit_uvs();
  pos.resize(n * 2);
  col.resize(n * 2);
  uv.resize(n * 2);
  float total = 0.0f;
  for (std::size_t i = 1; i < n; ++i) total += glm::length(world_point(i) - world_point(i - 1));
  float along = 0.0f;
  for (std::size_t i = 0; i < n; ++i) {
    const vec3 p = world_point(i);
    if (i > 0) along += glm::length(p - world_point(i - 1));
    const vec3 prev = i > 0 ? world_point(i - 1) : p;
    const vec3 next = i + 1 < n ? world_point(i + 1) : p;
    // An inner point takes its direction from both neighbours, so the two segments meeting there
    // share one edge and leave no gap. The end points use their only neighbour.
    vec3 dir = math::normalized(next - prev);
    vec3 to_eye = math::normalized(view.position - p);
    vec3 side = math::normalized(glm::cross(dir, to_eye));
    // A line pointing straight at the eye, or neighbours that coincide, give no usable sideways
    // direction, so the view's right stands in.
    if (glm::length(side) < 0.5f) side = view.right;
    // t is the share of the length covered, not of the point count. Points at x = 0, 1 and 4 get t
    // = 0, 0.25 and 1; with widths 1 to 3 the middle one is 1.5 wide, half 0.75. If all points
    // coincide, t stays 0.
    const float t = total > 0 ? along / total : 0.0f;
    const float half = (m_start_width + (m_end_width - m_start_width) * t) * m_width_multiplier * 0.5f;
    const color c(m_start_color.r + (m_end_color.r - m_start_color.r) * t, m_start_color.g + (m_end_color.g - m_start_color.g) * t,
                  m_start_color.b + (m_end_color.b - m_start_color.b) * t, m_start_color.a + (m_end_color.a - m_start_color.a) * t);
    pos[i * 2] = p - side * half;
    pos[i * 2 + 1] = p + side * half;
    col[i * 2] = col[i * 2 + 1] = c;
    uv[i * 2] = vec2(t, 0.0f);
    uv[i * 2 + 1] = vec2(t, 1.0f);
  }
  // The indices depend only on the number of points, so they are rebuilt only when that changes.
  // Each segment is two triangles: the first uses vertices 0, 1, 3 and 0, 3, 2.
  if (m_strip->triangles().size() != (n - 1) * 6) {
    auto& tri = m_strip->edit_triangles();
    tri.clear();
    for (std::uint32_t i = 0; i + 1 < n; ++i) {
      std::uint32_t a = i * 2, b = a + 1, c = a + 2, d = a + 3;
      tri.insert(tri.end(), {a, b, d, a, d, c});
    }
  }
  // The vertices are already in world space, hence the identity matrix; the object's transform
  // here would apply it twice to object-space points.
  list.add(*m_strip, mat4(1.0f), m_material ? m_material : default_line_material(), bounds(), this);
}

namespace {
const registration<line_renderer> k_line_renderer("line_renderer", [](auto& f) {
  f.field("m_positions", &line_renderer::m_positions);
  f.field("m_use_world_space", &line_renderer::m_use_world_space);
  f.field("m_width_multiplier", &line_renderer::m_width_multiplier);
  f.field("m_start_width", &line_renderer::m_start_width);
  f.field("m_end_width", &line_renderer::m_end_width);
  f.field("m_start_color", &line_renderer::m_start_color);
  f.field("m_end_color", &line_renderer::m_end_color);
  f.custom("m_color", [](line_renderer& l, const json& j, const load_context& c) {
    color col;
    field_io<color>::read(j, col, c);
    l.set_color(col);
  });
  f.field("m_material", &line_renderer::m_material);
});
}  // namespace

}  // namespace engine
