#include "platform/ui/ui_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "platform/core/log.hpp"
#include "platform/render/gl.hpp"
#include "platform/render/gpu.hpp"
#include "platform/render/camera.hpp"
#include "platform/render/render_device.hpp"
#include "platform/render/layer_coverage.hpp"
#include "platform/render/render_hooks.hpp"
#include "platform/render/render_texture.hpp"
#include "platform/scene/scene_object.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/glyph_atlas.hpp"
#include "platform/ui/graphic.hpp"

namespace engine::ui {
namespace {

// Positions arrive in target pixels and are mapped to clip space, -1 to 1 on both axes. On a
// target 640 pixels wide, x = 0 gives -1, x = 320 gives 0 and x = 640 gives 1.
const char* const vertex_source = R"(#version 300 es
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
uniform vec2 u_target;
out vec2 v_uv;
out vec4 v_color;
void main() {
  gl_Position = vec4(a_position / u_target * 2.0 - 1.0, 0.0, 1.0);
  v_uv = a_uv;
  v_color = a_color;
}
)";

// Output is premultiplied: straight sources are multiplied here, coverage becomes alpha.
const char* const fragment_source = R"(#version 300 es
precision highp float;
uniform sampler2D u_texture;
uniform int u_mode;
in vec2 v_uv;
in vec4 v_color;
out vec4 o_color;
void main() {
  vec4 t = texture(u_texture, v_uv);
  if (u_mode == 1) {
    float a = t.r * v_color.a;
    o_color = vec4(v_color.rgb * a, a);
  } else if (u_mode == 2) {
    o_color = t * vec4(v_color.rgb * v_color.a, v_color.a);
  } else {
    vec4 c = t * v_color;
    o_color = vec4(c.rgb * c.a, c.a);
  }
}
)";

// A zero program means nothing usable is built yet; generation tells which GPU context the names
// belong to.
struct gl_objects {
  std::uint32_t generation = 0;
  GLuint program = 0, vao = 0, vbo = 0;
  GLint u_target = -1, u_texture = -1, u_mode = -1;
  bool failed = false;
};

gl_objects& gl() {
  static gl_objects g;
  return g;
}

// Returns the shader name even when compilation fails: the reason is logged here, and the failed
// link in ensure_gl then stops the drawing.
GLuint compile(GLenum kind, const char* src) {
  GLuint s = glCreateShader(kind);
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char info[1024] = {};
    glGetShaderInfoLog(s, sizeof info, nullptr, info);
    log::error(std::string("ui shader: ") + info);
  }
  return s;
}

// Builds the program, vertex array and buffer on first use and again after gpu::generation()
// changes. False means the caller must not draw.
bool ensure_gl() {
  auto& g = gl();
  if (g.program && g.generation == gpu::generation()) return true;
  // Names made in a context that is gone are forgotten, not deleted.
  g = gl_objects{};
  g.generation = gpu::generation();
  GLuint vs = compile(GL_VERTEX_SHADER, vertex_source), fs = compile(GL_FRAGMENT_SHADER, fragment_source);
  GLuint p = glCreateProgram();
  glAttachShader(p, vs);
  glAttachShader(p, fs);
  glLinkProgram(p);
  // Deleting an attached shader only marks it; GL frees it together with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p, GL_LINK_STATUS, &ok);
  if (!ok) {
    log::error("ui shader: link failed; canvases are not drawn");
    glDeleteProgram(p);
    g.failed = true;
    return false;
  }
  // Set only after a successful link, because the early return above takes a non-zero program as
  // ready.
  g.program = p;
  g.u_target = glGetUniformLocation(p, "u_target");
  g.u_texture = glGetUniformLocation(p, "u_texture");
  g.u_mode = glGetUniformLocation(p, "u_mode");
  glGenVertexArrays(1, &g.vao);
  glGenBuffers(1, &g.vbo);
  glBindVertexArray(g.vao);
  // Must be bound before the pointer calls, since each glVertexAttribPointer records the buffer
  // bound at that moment in the vertex array. Locations 0, 1 and 2 match the layout qualifiers in
  // the vertex shader.
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(ui_vertex), reinterpret_cast<void*>(offsetof(ui_vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(ui_vertex), reinterpret_cast<void*>(offsetof(ui_vertex, uv)));
  glEnableVertexAttribArray(2);
  // Normalised bytes: a channel of 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(ui_vertex), reinterpret_cast<void*>(offsetof(ui_vertex, rgba)));
  glBindVertexArray(0);
  return true;
}

// The state the renderer had, put back after the interface has drawn.
struct saved_state {
  GLboolean blend, depth, cull, scissor, stencil;
  GLint src_rgb, dst_rgb, src_a, dst_a, eq_rgb, eq_a;
  GLboolean depth_mask;
  GLboolean color_mask[4];
  GLint program, vao, array_buffer, active_texture, texture;
  saved_state() {
    blend = glIsEnabled(GL_BLEND);
    depth = glIsEnabled(GL_DEPTH_TEST);
    cull = glIsEnabled(GL_CULL_FACE);
    scissor = glIsEnabled(GL_SCISSOR_TEST);
    stencil = glIsEnabled(GL_STENCIL_TEST);
    glGetIntegerv(GL_BLEND_SRC_RGB, &src_rgb);
    glGetIntegerv(GL_BLEND_DST_RGB, &dst_rgb);
    glGetIntegerv(GL_BLEND_SRC_ALPHA, &src_a);
    glGetIntegerv(GL_BLEND_DST_ALPHA, &dst_a);
    glGetIntegerv(GL_BLEND_EQUATION_RGB, &eq_rgb);
    glGetIntegerv(GL_BLEND_EQUATION_ALPHA, &eq_a);
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depth_mask);
    glGetBooleanv(GL_COLOR_WRITEMASK, color_mask);
    glGetIntegerv(GL_CURRENT_PROGRAM, &program);
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &vao);
    glGetIntegerv(GL_ARRAY_BUFFER_BINDING, &array_buffer);
    // Read before the switch to unit 0, because the texture binding query below answers for the
    // active unit.
    glGetIntegerv(GL_ACTIVE_TEXTURE, &active_texture);
    glActiveTexture(GL_TEXTURE0);
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &texture);
  }
  ~saved_state() {
    auto set = [](GLenum cap, GLboolean on) { on ? glEnable(cap) : glDisable(cap); };
    set(GL_BLEND, blend);
    set(GL_DEPTH_TEST, depth);
    set(GL_CULL_FACE, cull);
    set(GL_SCISSOR_TEST, scissor);
    set(GL_STENCIL_TEST, stencil);
    glBlendFuncSeparate(static_cast<GLenum>(src_rgb), static_cast<GLenum>(dst_rgb), static_cast<GLenum>(src_a),
                        static_cast<GLenum>(dst_a));
    glBlendEquationSeparate(static_cast<GLenum>(eq_rgb), static_cast<GLenum>(eq_a));
    glDepthMask(depth_mask);
    glColorMask(color_mask[0], color_mask[1], color_mask[2], color_mask[3]);
    glUseProgram(static_cast<GLuint>(program));
    glBindVertexArray(static_cast<GLuint>(vao));
    // The array buffer binding is not part of the vertex array's state, so it needs its own
    // restore.
    glBindBuffer(GL_ARRAY_BUFFER, static_cast<GLuint>(array_buffer));
    // The saved texture belongs to unit 0, so that unit is selected first and the former active
    // unit comes back last.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(texture));
    glActiveTexture(static_cast<GLenum>(active_texture));
  }
};

void draw_mesh(const ui_mesh& mesh, int w, int h) {
  if (mesh.empty() || !ensure_gl()) return;
  auto& g = gl();
  saved_state saved;
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  // The scissor stays as the renderer set it: it redraws only the changed part of a picture.
  glDisable(GL_STENCIL_TEST);
  glDepthMask(GL_FALSE);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glEnable(GL_BLEND);
  glBlendEquation(GL_FUNC_ADD);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Texture uploads bind textures, so they come before the program's draws.
  std::vector<GLuint> names;
  names.reserve(mesh.batches().size());
  for (auto& b : mesh.batches())
    names.push_back(b.mode == ui_texture_mode::coverage && !b.tex ? glyph_atlas::instance().gl_id() : b.tex->gl_id());
  glUseProgram(g.program);
  glUniform2f(g.u_target, static_cast<float>(w), static_cast<float>(h));
  glUniform1i(g.u_texture, 0);
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(ui_vertex)),
               mesh.vertices().data(), GL_STREAM_DRAW);
  glActiveTexture(GL_TEXTURE0);
  for (std::size_t i = 0; i < mesh.batches().size(); ++i) {
    auto& b = mesh.batches()[i];
    glBindTexture(GL_TEXTURE_2D, names[i]);
    glUniform1i(g.u_mode, static_cast<int>(b.mode));
    glDrawArrays(GL_TRIANGLES, b.first, b.count);
  }
}

// The bottom overlay canvas when the renderer composes it itself, for the frame it was asked, and
// the picture composed over all the others.
struct composed_canvas {
  canvas* c = nullptr;
  std::uint64_t frame = ~0ull;
  const render_texture* top = nullptr;
} g_composed;

std::uint64_t device_frame() {
  auto* d = render_device::current();
  return d ? d->frames_rendered() : ~0ull;
}

// A canvas of nothing but opaque-white, unclipped raw images of render targets, each covering
// the whole window, is a composition of those targets.
bool as_composition(canvas& c, int w, int h, window_composition& out) {
  static ui_mesh mesh;
  ui_renderer::build(c, w, h, mesh);
  if (mesh.empty() || mesh.batches().size() > static_cast<std::size_t>(window_composition::max_layers)) return false;
  const auto& v = mesh.vertices();
  for (const ui_batch& b : mesh.batches()) {
    auto* rt = dynamic_cast<render_texture*>(b.tex);
    if (!rt || b.mode != ui_texture_mode::premultiplied || b.count != 6) return false;
    vec2 lo(1e30f), hi(-1e30f), uv_lo(1e30f), uv_hi(-1e30f);
    for (int i = b.first; i < b.first + b.count; ++i) {
      const ui_vertex& x = v[static_cast<std::size_t>(i)];
      if (x.rgba[0] != 255 || x.rgba[1] != 255 || x.rgba[2] != 255 || x.rgba[3] != 255) return false;
      lo = glm::min(lo, x.position);
      hi = glm::max(hi, x.position);
      uv_lo = glm::min(uv_lo, x.uv);
      uv_hi = glm::max(uv_hi, x.uv);
    }
    const float e = 1e-3f;
    if (glm::any(glm::greaterThan(glm::abs(lo), vec2(e))) ||
        glm::any(glm::greaterThan(glm::abs(hi - vec2(static_cast<float>(w), static_cast<float>(h))), vec2(e))) ||
        glm::any(glm::greaterThan(glm::abs(uv_lo), vec2(e))) || glm::any(glm::greaterThan(glm::abs(uv_hi - vec2(1.0f)), vec2(e))))
      return false;
    out.layers[out.count++] = rt;
  }
  return true;
}

// The canvases of one camera as built this frame, and a record of what they drew last: the
// triangles, which canvases, and the versions of the textures they read. The same record
// means the same pixels, so the camera can keep its picture. Text, image, colour, fade,
// layout and animation changes all show up in the triangles.
struct camera_canvases {
  const camera* cam = nullptr;
  std::uint64_t frame = ~0ull;  // when `meshes` were built
  int width = 0, height = 0;
  std::vector<canvas*> canvases;
  std::vector<ui_mesh> meshes;
  std::vector<std::uint8_t> record, drawn;
  // What was drawn last, to tell where a new build differs from it.
  std::vector<canvas*> drawn_canvases;
  std::vector<ui_mesh> drawn_meshes;
  std::vector<std::uint32_t> drawn_versions;  // per drawn batch, its texture's content version
};
std::vector<camera_canvases> g_cameras;

template <class T> void append(std::vector<std::uint8_t>& out, const T& v) {
  const auto* b = reinterpret_cast<const std::uint8_t*>(&v);
  out.insert(out.end(), b, b + sizeof v);
}

camera_canvases& canvases_of(const camera* cam) {
  for (auto& e : g_cameras)
    if (e.cam == cam) return e;
  const auto& alive = camera::all_cameras();
  std::erase_if(g_cameras, [&](auto& e) { return e.cam && std::find(alive.begin(), alive.end(), e.cam) == alive.end(); });
  g_cameras.push_back({});
  g_cameras.back().cam = cam;
  return g_cameras.back();
}

// What a batch's texture shows now: its content version, or the glyph atlas's generation.
std::uint32_t version_of(const ui_batch& b) { return b.tex ? b.tex->content_version() : glyph_atlas::instance().generation(); }

// A veil: the last quad drawn, white and one colour, over all of the target (a fade to or from
// black, a dimmed screen). The composition can lay it over the window itself; the picture then
// stays as it was while only the veil changes, instead of being drawn again every frame of a fade.
bool take_veil(ui_mesh& m, int w, int h, render_texture::veil_colour& out) {
  const auto& v = m.vertices();
  if (m.batches().empty() || v.size() < 6) return false;
  const ui_batch& b = m.batches().back();
  if (b.tex != ui_renderer::white_texture() || b.mode != ui_texture_mode::straight || b.count < 6) return false;
  vec2 lo(1e30f), hi(-1e30f);
  const ui_vertex& first = v[v.size() - 6];
  for (std::size_t i = v.size() - 6; i < v.size(); ++i) {
    if (std::memcmp(v[i].rgba, first.rgba, sizeof first.rgba) != 0) return false;
    lo = glm::min(lo, v[i].position);
    hi = glm::max(hi, v[i].position);
  }
  // The two triangles of one upright rectangle, as an image draws it: lower left, upper left,
  // upper right, then lower left, upper right, lower right.
  const vec2 ll = v[v.size() - 6].position, ul = v[v.size() - 5].position, ur = v[v.size() - 4].position,
             lr = v[v.size() - 1].position;
  if (v[v.size() - 3].position != ll || v[v.size() - 2].position != ur) return false;
  if (ll.x != ul.x || ul.y != ur.y || ur.x != lr.x || lr.y != ll.y) return false;
  if (lo.x > 0.0f || lo.y > 0.0f || hi.x < static_cast<float>(w) || hi.y < static_cast<float>(h)) return false;
  const float a = static_cast<float>(first.rgba[3]) / 255.0f;
  out = {static_cast<float>(first.rgba[0]) / 255.0f * a, static_cast<float>(first.rgba[1]) / 255.0f * a,
         static_cast<float>(first.rgba[2]) / 255.0f * a, a};
  m.drop_last(6);
  return true;
}

// Builds this frame's triangles for the camera's canvases once.
camera_canvases& prepare(const camera* cam, int w, int h) {
  camera_canvases& e = canvases_of(cam);
  const std::uint64_t frame = device_frame();
  if (frame != ~0ull && e.frame == frame && e.width == w && e.height == h) return e;
  glyph_atlas::instance().begin_frame();
  e.frame = frame;
  e.width = w;
  e.height = h;
  e.canvases = canvas::drawn_on(cam);
  // The overlay canvas the renderer composes itself is not drawn here.
  if (!cam && g_composed.frame == frame) std::erase(e.canvases, g_composed.c);
  e.meshes.resize(e.canvases.size());
  for (std::size_t i = 0; i < e.canvases.size(); ++i) ui_renderer::build(*e.canvases[i], w, h, e.meshes[i]);
  // The picture composed over everything else leaves its veil to the composition.
  render_texture* target = cam ? cam->m_target_texture : nullptr;
  if (target && g_composed.frame == frame && g_composed.top == target) {
    render_texture::veil_colour veil;
    if (!e.meshes.empty() && take_veil(e.meshes.back(), w, h, veil)) target->set_veil(veil, frame);
  }
  e.record.clear();
  append(e.record, w);
  append(e.record, h);
  for (std::size_t i = 0; i < e.canvases.size(); ++i) {
    const ui_mesh& m = e.meshes[i];
    append(e.record, e.canvases[i]);
    append(e.record, m.vertices().size());
    const auto* v = reinterpret_cast<const std::uint8_t*>(m.vertices().data());
    e.record.insert(e.record.end(), v, v + m.vertices().size() * sizeof(ui_vertex));
    for (const ui_batch& b : m.batches()) {
      append(e.record, b.tex);
      append(e.record, version_of(b));
      append(e.record, b.mode);
      append(e.record, b.first);
      append(e.record, b.count);
    }
  }
  return e;
}

// Each triangle's bounds: the interface is mostly small quads, so this is close to exact.
void cover_triangles(const ui_mesh& mesh, int w, int h, layer_coverage& drawn) {
  const auto& v = mesh.vertices();
  for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
    const vec2 lo = glm::min(glm::min(v[i].position, v[i + 1].position), v[i + 2].position);
    const vec2 hi = glm::max(glm::max(v[i].position, v[i + 1].position), v[i + 2].position);
    drawn.cover(lo.x, lo.y, hi.x, hi.y, w, h);
  }
}

// A vertex with what it is drawn with: equal keys draw equal pixels.
struct vertex_key {
  const ui_vertex* v;
  const ui_batch* batch;
  std::uint32_t version;
  bool operator==(const vertex_key& o) const {
    return std::memcmp(v, o.v, sizeof(ui_vertex)) == 0 && batch->tex == o.batch->tex && batch->mode == o.batch->mode &&
           version == o.version;
  }
};

// The vertices of a mesh as keys, in order; `versions` per batch (nullptr: as they are now).
std::vector<vertex_key> keys_of(const ui_mesh& m, const std::uint32_t* versions) {
  std::vector<vertex_key> out(m.vertices().size(), vertex_key{nullptr, nullptr, 0});
  const auto& batches = m.batches();
  for (std::size_t b = 0; b < batches.size(); ++b) {
    const std::uint32_t version = versions ? versions[b] : version_of(batches[b]);
    for (int i = batches[b].first; i < batches[b].first + batches[b].count && i < static_cast<int>(out.size()); ++i)
      out[static_cast<std::size_t>(i)] = {&m.vertices()[static_cast<std::size_t>(i)], &batches[b], version};
  }
  return out;
}

void grow(pixel_rect& r, const std::vector<vertex_key>& keys, std::size_t from, std::size_t to, int w, int h) {
  if (from >= to) return;
  vec2 lo(keys[from].v->position), hi(lo);
  for (std::size_t i = from + 1; i < to; ++i) {
    lo = glm::min(lo, keys[i].v->position);
    hi = glm::max(hi, keys[i].v->position);
  }
  // Whole pixels within the target, with one to spare for the edges' coverage.
  // (fmax and fmin take a NaN to the edge.)
  const auto px = [](float v, int size) { return static_cast<int>(std::fmin(std::fmax(v, 0.0f), static_cast<float>(size))); };
  r = r.united({px(std::floor(lo.x) - 1.0f, w), px(std::floor(lo.y) - 1.0f, h), px(std::ceil(hi.x) + 1.0f, w),
                px(std::ceil(hi.y) + 1.0f, h)});
}

// Where the camera's canvases as built now draw differently from when they were last drawn:
// the triangles between the longest equal runs at the start and at the end of each canvas,
// old and new. False when that cannot be told (other canvases, a vertex without a batch).
bool changed_area(const camera_canvases& e, int w, int h, pixel_rect& out) {
  out = {};
  if (e.canvases != e.drawn_canvases || e.meshes.size() != e.drawn_meshes.size() || e.drawn.empty()) return false;
  const std::uint32_t* versions = e.drawn_versions.data();
  for (std::size_t c = 0; c < e.meshes.size(); ++c) {
    const ui_mesh& before = e.drawn_meshes[c];
    const ui_mesh& now = e.meshes[c];
    const std::vector<vertex_key> a = keys_of(before, versions), b = keys_of(now, nullptr);
    versions += before.batches().size();
    for (const auto* keys : {&a, &b})
      for (const vertex_key& k : *keys)
        if (!k.v) return false;
    const std::size_t n = std::min(a.size(), b.size());
    std::size_t head = 0;
    while (head < n && a[head] == b[head]) ++head;
    std::size_t tail = 0;
    while (tail < n - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail]) ++tail;
    // Whole triangles only.
    head -= head % 3;
    tail -= tail % 3;
    grow(out, a, head, a.size() - tail, w, h);
    grow(out, b, head, b.size() - tail, w, h);
  }
  return true;
}

const bool hooked = [] {
  add_camera_overlay([](camera& cam, int w, int h, layer_coverage& drawn) {
                       ui_renderer::draw_canvases(&cam, w, h);
                       for (const ui_mesh& m : canvases_of(&cam).meshes) cover_triangles(m, w, h, drawn);
                     },
                     [](camera& cam, int w, int h, pixel_rect& area) {
                       camera_canvases& e = prepare(&cam, w, h);
                       if (e.record == e.drawn) return false;
                       // An empty area (nothing told apart) counts as all of it.
                       if (!changed_area(e, w, h, area)) area = {};
                       return true;
                     });
  add_screen_overlay([](int w, int h) { ui_renderer::draw_canvases(nullptr, w, h); },
                     [](int w, int h) {
                       camera_canvases& e = prepare(nullptr, w, h);
                       return e.record != e.drawn;
                     });
  set_window_composer([](int w, int h, window_composition& out) {
    g_composed = {};
    auto overlays = canvas::drawn_on(nullptr);
    if (overlays.empty() || !as_composition(*overlays.front(), w, h, out)) {
      out = {};
      return false;
    }
    g_composed = {overlays.front(), device_frame(), out.layers[out.count - 1]};
    return true;
  });
  return true;
}();

}  // namespace

// Made on the first call and owned by the static pointer, so callers must not delete it. A texel
// of all ones leaves the vertex colour unchanged when multiplied.
texture* ui_renderer::white_texture() {
  static std::unique_ptr<texture> white = [] {
    auto t = std::make_unique<texture>(1, 1);
    t->set_pixel(0, 0, 255, 255, 255, 255);
    t->set_filter(filter_mode::point);
    return t;
  }();
  return white.get();
}

// A failed cast, which includes a null pointer, gives straight.
ui_texture_mode ui_renderer::mode_of(const texture* t) {
  return dynamic_cast<const render_texture*>(t) ? ui_texture_mode::premultiplied : ui_texture_mode::straight;
}

// Replaces the contents of out. Layout supplies each object's matrix and inherited state, and the
// graphics on it append their triangles in component order.
void ui_renderer::build(canvas& c, int w, int h, ui_mesh& out) {
  out.clear();
  c.layout(w, h, [&](scene_object& o, const mat4& m, const canvas_visit& state) {
    for (auto* g : o.get_components<graphic>()) {
      if (!g->enabled()) continue;
      // Only alpha takes the canvas state as well: 0.5 from the colour, 0.5 from the tint and 0.5
      // from the state give 0.125.
      color tint(g->m_color.r * g->m_tint.r, g->m_color.g * g->m_tint.g, g->m_color.b * g->m_tint.b,
                 g->m_color.a * g->m_tint.a * state.alpha);
      // Fully transparent graphics add no vertices.
      if (tint.a <= 0.0f) continue;
      g->populate(out, m, tint);
    }
  });
}

void ui_renderer::draw_canvas(canvas& c, int w, int h) {
  // One mesh is shared by all calls, so a draw_canvas started from inside another would clear the
  // triangles being built.
  static ui_mesh mesh;
  build(c, w, h, mesh);
  draw_mesh(mesh, w, h);
}

void ui_renderer::draw_canvases(const camera* cam, int w, int h) {
  (void)hooked;
  camera_canvases& e = prepare(cam, w, h);
  for (const ui_mesh& m : e.meshes) draw_mesh(m, w, h);
  e.drawn = e.record;
  e.drawn_canvases = e.canvases;
  e.drawn_meshes = e.meshes;
  e.drawn_versions.clear();
  for (const ui_mesh& m : e.meshes)
    for (const ui_batch& b : m.batches()) e.drawn_versions.push_back(version_of(b));
}

}  // namespace engine::ui
