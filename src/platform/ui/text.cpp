#include "platform/ui/text.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "platform/core/log.hpp"
#include "platform/scene/transform.hpp"
#include "platform/ui/font.hpp"
#include "platform/ui/glyph_atlas.hpp"
#include "platform/ui/line_breaker.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_mesh.hpp"
#include "platform/ui/utf8.hpp"

namespace engine::ui {
namespace {

void report_missing(char32_t cp, const std::string& where) {
  static std::set<char32_t> reported;
  if (!reported.insert(cp).second) return;
  char hex[16];
  std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(cp));
  log::warning("text \"" + where + "\": the font has no glyph for " + hex);
}

int round_px(float v) { return static_cast<int>(std::lround(v)); }

}  // namespace

void text::set_text(const std::string& s) {
  if (s == m_text) return;
  m_text = s;
  set_vertices_dirty();
}

void text::set_font_size(int size) {
  if (size == m_font_size) return;
  m_font_size = size;
  set_vertices_dirty();
}

void text::set_alignment(text_anchor a) {
  if (a == m_alignment) return;
  m_alignment = a;
  set_vertices_dirty();
}

void text::set_line_spacing(float s) {
  if (s == m_line_spacing) return;
  m_line_spacing = s;
  set_vertices_dirty();
}

void text::set_horizontal_overflow(horizontal_wrap w) {
  if (w == m_horizontal_overflow) return;
  m_horizontal_overflow = w;
  set_vertices_dirty();
}

void text::set_vertical_overflow(vertical_wrap w) {
  if (w == m_vertical_overflow) return;
  m_vertical_overflow = w;
  set_vertices_dirty();
}

void text::set_best_fit(bool on, int min_size) {
  min_size = std::max(1, min_size);
  if (on == m_best_fit && min_size == m_min_font_size) return;
  m_best_fit = on;
  m_min_font_size = min_size;
  set_vertices_dirty();
}

int text::register_dirty_vertices_callback(std::function<void()> fn) {
  int id = m_next_callback++;
  m_callbacks.emplace_back(id, std::move(fn));
  return id;
}

void text::unregister_dirty_vertices_callback(int id) {
  std::erase_if(m_callbacks, [id](auto& c) { return c.first == id; });
}

void text::set_vertices_dirty() {
  m_dirty = true;
  // A copy: a callback may register or unregister callbacks, or set the text again.
  auto callbacks = m_callbacks;
  for (auto& [id, fn] : callbacks)
    if (fn) fn();
}

void text::on_rect_changed() { set_vertices_dirty(); }

void text::on_enable() { set_vertices_dirty(); }

vec2 text::preferred_size() const {
  font& f = font::instance();
  int px = std::max(1, m_font_size);
  font_metrics m = f.metrics(px);
  auto lines = line_breaker::break_lines(utf8::decode(m_text), [&](char32_t c) { return f.advance(c, px); }, 0);
  int width = 0;
  for (auto& l : lines) width = std::max(width, l.width);
  int line_height = round_px(static_cast<float>(m.line_height) * m_line_spacing);
  int n = static_cast<int>(lines.size());
  return vec2(static_cast<float>(width),
              static_cast<float>(m.ascender - m.descender + std::max(0, n - 1) * line_height));
}

int text::fitting_pixel_size(const std::u32string& s, int px, int min_px, int width_px, int height_px) const {
  font& f = font::instance();
  for (; px > min_px; --px) {
    // Whole lines as written, no wrapping: the size at which they fit the rectangle.
    const auto lines = line_breaker::break_lines(s, [&](char32_t c) { return f.advance(c, px); }, 0);
    int widest = 0;
    for (const auto& l : lines) widest = std::max(widest, l.width);
    const font_metrics m = f.metrics(px);
    const int block = m.ascender - m.descender +
                      (static_cast<int>(lines.size()) - 1) * round_px(static_cast<float>(m.line_height) * m_line_spacing);
    if (widest <= width_px && block <= height_px) break;
  }
  return px;
}

void text::rebuild(int px, int width_px, int height_px, int min_px) {
  m_quads.clear();
  m_missing = 0;
  m_line_count = 0;
  font& f = font::instance();
  glyph_atlas& atlas = glyph_atlas::instance();
  std::u32string s = utf8::decode(m_text);
  if (m_best_fit) px = fitting_pixel_size(s, px, std::min(px, std::max(1, min_px)), width_px, height_px);
  m_drawn_pixel_size = px;
  font_metrics m = f.metrics(px);
  int wrap_width = m_horizontal_overflow == horizontal_wrap::wrap ? std::max(1, width_px) : 0;
  auto lines = line_breaker::break_lines(s, [&](char32_t c) { return f.advance(c, px); }, wrap_width);
  int line_height = round_px(static_cast<float>(m.line_height) * m_line_spacing);
  int block_extent = m.ascender - m.descender;
  int n = static_cast<int>(lines.size());
  if (m_vertical_overflow == vertical_wrap::truncate) {
    // Only the lines that fit whole.
    int fit = 0;
    while (fit < n && block_extent + fit * line_height <= height_px) ++fit;
    n = fit;
  }
  m_line_count = n;
  if (n == 0) return;
  int block = block_extent + (n - 1) * line_height;
  int row = static_cast<int>(m_alignment) / 3, col = static_cast<int>(m_alignment) % 3;
  int top = row == 0 ? 0 : row == 1 ? (height_px - block) / 2 : height_px - block;
  for (int li = 0; li < n; ++li) {
    const text_line& line = lines[static_cast<std::size_t>(li)];
    int x = col == 0 ? 0 : col == 1 ? (width_px - line.width) / 2 : width_px - line.width;
    int baseline = top + m.ascender + li * line_height;
    for (std::size_t k = line.first; k < line.last; ++k) {
      char32_t cp = s[k];
      const atlas_glyph& g = atlas.get(cp, px);
      if (g.missing) {
        ++m_missing;
        report_missing(cp, transform().path());
      }
      if (g.width > 0 && g.height > 0) m_quads.push_back({x + g.left, baseline - g.top, g.width, g.height, g.x, g.y});
      x += g.advance;
    }
  }
}

void text::populate(ui_mesh& mesh, const mat4& to_canvas, const color& tint) {
  const ui_rect& r = rect().rect();
  float sx = glm::length(vec2(to_canvas[0])), sy = glm::length(vec2(to_canvas[1]));
  if (sx <= 0.0f || sy <= 0.0f) return;
  int px = round_px(static_cast<float>(m_font_size) * sy);
  if (px <= 0 || m_text.empty()) return;
  int width_px = round_px(r.size.x * sx), height_px = round_px(r.size.y * sy);
  glyph_atlas& atlas = glyph_atlas::instance();
  if (m_dirty || px != m_built_pixel_size || width_px != m_built_width || height_px != m_built_height ||
      atlas.generation() != m_built_generation) {
    rebuild(px, width_px, height_px, round_px(static_cast<float>(m_min_font_size) * sy));
    m_dirty = false;
    m_built_pixel_size = px;
    m_built_width = width_px;
    m_built_height = height_px;
    m_built_generation = atlas.generation();
  }
  mesh.use(nullptr, ui_texture_mode::coverage);
  const float inv = 1.0f / static_cast<float>(glyph_atlas::size);
  bool axis_aligned = std::abs(to_canvas[0][1]) < 1e-4f && std::abs(to_canvas[1][0]) < 1e-4f && to_canvas[0][0] > 0 &&
                      to_canvas[1][1] > 0;
  vec2 top_left = vec2(to_canvas * vec4(r.min.x, r.max().y, 0.0f, 1.0f));
  if (axis_aligned) top_left = glm::round(top_left);
  auto place = [&](int x, int y) {
    if (axis_aligned) return top_left + vec2(static_cast<float>(x), -static_cast<float>(y));
    vec2 local(r.min.x + static_cast<float>(x) / sx, r.max().y - static_cast<float>(y) / sy);
    return vec2(to_canvas * vec4(local, 0.0f, 1.0f));
  };
  for (const quad& q : m_quads) {
    vec2 p[4] = {place(q.x, q.y + q.h), place(q.x, q.y), place(q.x + q.w, q.y), place(q.x + q.w, q.y + q.h)};
    float u0 = static_cast<float>(q.u) * inv, u1 = static_cast<float>(q.u + q.w) * inv;
    float v0 = static_cast<float>(q.v) * inv, v1 = static_cast<float>(q.v + q.h) * inv;
    vec2 uv[4] = {{u0, v1}, {u0, v0}, {u1, v0}, {u1, v1}};
    mesh.add_quad(p, uv, tint);
  }
}

}  // namespace engine::ui
