/*
 * Turns a string into textured quads in two cached stages, driven by populate. Setters only mark
 * the geometry dirty and tell the callbacks; the next populate converts font size and rectangle to
 * target pixels and, when those, the text or the atlas generation have changed, has rebuild break
 * and align the lines. place_quads then makes quads for the part inside the visible window, and
 * runs again only after a rebuild or when that window changes. It reads the lines, offsets and
 * pixel size that rebuild leaves in the members, so rebuild has to come first.
 */
#include "platform/ui/text.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>

#include "platform/core/log.hpp"
#include "platform/scene/transform.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/font.hpp"
#include "platform/ui/glyph_atlas.hpp"
#include "platform/ui/line_breaker.hpp"
#include "platform/ui/rect_transform.hpp"
#include "platform/ui/ui_mesh.hpp"
#include "platform/ui/utf8.hpp"

namespace engine::ui {
namespace {

// The set is shared by all texts, so a code point is logged once, with the path of the text that
// met it first.
void report_missing(char32_t cp, const std::string& where) {
  // Without a font every glyph is missing, and the font has said so once already.
  if (!font::instance().valid()) return;
  static std::set<char32_t> reported;
  if (!reported.insert(cp).second) return;
  char hex[16];
  std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(cp));
  log::warning("text \"" + where + "\": the font has no glyph for " + hex);
}

// Rounded into [lo, hi]; NaN gives lo.
int rounded_within(double v, int lo, int hi) {
  if (!(v >= lo)) return lo;
  if (v >= hi) return hi;
  return static_cast<int>(std::lround(v));
}

// Pixels from one baseline to the next: a line height of 20 at spacing 1.5 gives 30. A negative
// spacing gives a negative step, so lines run upwards; NaN passes through the clamp and counts as
// 1.
std::int64_t line_height_of(const font_metrics& m, float spacing) {
  const double s = std::clamp(static_cast<double>(spacing), -static_cast<double>(text::c_max_line_spacing),
                              static_cast<double>(text::c_max_line_spacing));
  return std::llround(static_cast<double>(m.line_height) * (std::isnan(s) ? 1.0 : s));
}

bool is_space(char32_t c) { return c == U' ' || c == U'\t'; }

}  // namespace

void text::set_text(const std::string& s) {
  if (s == m_text) return;
  m_text = s;
  m_decoded = false;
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

// Fills the mutable cache on first need, so the const preferred_size can share it with rebuild.
// fitting_pixel_size reads m_chars without calling this and relies on its caller having done so.
void text::decode() const {
  if (m_decoded) return;
  m_chars = utf8::decode(m_text);
  m_breaks = line_breaker::break_opportunities(m_chars);
  m_decoded = true;
}

vec2 text::preferred_size() const {
  font& f = font::instance();
  const int px = std::clamp(m_font_size, 1, c_max_pixel_size);
  const font_metrics m = f.metrics(px);
  decode();
  const auto lines = line_breaker::break_lines(m_chars, m_breaks, [&](char32_t c) { return f.advance(c, px); }, 0);
  std::int64_t width = 0;
  for (const auto& l : lines) width = std::max(width, l.width);
  const std::int64_t n = static_cast<std::int64_t>(lines.size());
  // The first line takes the full ascender-to-descender extent and each further one a line step:
  // extent 20, step 24 and three lines give 20 + 2 * 24 = 68.
  const std::int64_t height = m.ascender - m.descender + std::max<std::int64_t>(0, n - 1) * line_height_of(m, m_line_spacing);
  return vec2(static_cast<float>(width), static_cast<float>(height));
}

int text::fitting_pixel_size(int px, int min_px, int width_px, int height_px) const {
  font& f = font::instance();
  std::int64_t lines = 1;
  for (char32_t c : m_chars) lines += c == U'\n';
  // Whole lines as written, no wrapping: whether they fit the rectangle at size p. A line stops
  // being measured as soon as it is too wide.
  auto fits = [&](int p) {
    const font_metrics m = f.metrics(p);
    if (m.ascender - m.descender + (lines - 1) * line_height_of(m, m_line_spacing) > height_px) return false;
    std::int64_t pen = 0;
    for (char32_t c : m_chars) {
      if (c == U'\n') {
        pen = 0;
        continue;
      }
      pen += f.advance(c, p);
      // Spaces move the pen but are not tested themselves, so trailing ones cannot make a line too
      // wide.
      if (!is_space(c) && pen > width_px) return false;
    }
    return true;
  };
  if (px <= min_px || fits(px)) return px;
  // Larger sizes take more room: the largest that fits lies between the minimum and px.
  int lo = min_px, hi = px;
  // hi is known not to fit; lo is the minimum, itself never tested, or a size that did fit.
  // Between 10 and 40, with 23 the largest that fits, the middles 25, 17, 21, 23 and 24 close in
  // on 23. If nothing fits, the minimum comes back.
  while (hi - lo > 1) {
    const int mid = lo + (hi - lo) / 2;
    (fits(mid) ? lo : hi) = mid;
  }
  return lo;
}

void text::rebuild(int px, int width_px, int height_px, int min_px) {
  m_lines.clear();
  m_missing = 0;
  m_line_count = 0;
  m_quads_valid = false;
  font& f = font::instance();
  decode();
  px = std::clamp(px, 1, c_max_pixel_size);
  // The minimum is held to px, so one above the text's own size cannot enlarge it.
  if (m_best_fit) px = fitting_pixel_size(px, std::clamp(min_px, 1, px), width_px, height_px);
  m_drawn_pixel_size = px;
  const font_metrics m = f.metrics(px);
  // break_lines is given 0 for no limit, so a rectangle rounded to no width still wraps, at 1.
  const int wrap_width = m_horizontal_overflow == horizontal_wrap::wrap ? std::max(1, width_px) : 0;
  m_lines = line_breaker::break_lines(m_chars, m_breaks, [&](char32_t c) { return f.advance(c, px); }, wrap_width);
  m_line_height = line_height_of(m, m_line_spacing);
  const std::int64_t extent = m.ascender - m.descender;
  auto n = static_cast<std::int64_t>(m_lines.size());
  if (m_vertical_overflow == vertical_wrap::truncate) {
    // Only the lines that fit whole.
    std::int64_t fit = 0;
    // The first line needs the extent, each further one a step: height 100, extent 20 and step 24
    // give 80 / 24 + 1 = 4 lines, which fill 92. With a step of zero or less further lines take no
    // room below, so all stay once the extent fits.
    if (extent <= height_px) fit = m_line_height > 0 ? (height_px - extent) / m_line_height + 1 : n;
    n = std::min(n, fit);
    m_lines.resize(static_cast<std::size_t>(n));
  }
  m_line_count = static_cast<int>(std::min<std::int64_t>(n, std::numeric_limits<int>::max()));
  if (n == 0) return;
  const std::int64_t block = extent + (n - 1) * m_line_height;
  // Relies on text_anchor listing three columns per row: middle_right is 5, so row 1 and column 2.
  const int row = static_cast<int>(m_alignment) / 3;
  m_column = static_cast<int>(m_alignment) % 3;
  m_top = row == 0 ? 0 : row == 1 ? (height_px - block) / 2 : height_px - block;
  m_ascender = m.ascender;
  m_left = 0;
  m_right = width_px;
  for (const auto& l : m_lines) {
    const std::int64_t x = m_column == 0 ? 0 : m_column == 1 ? (width_px - l.width) / 2 : width_px - l.width;
    m_left = std::min(m_left, x), m_right = std::max(m_right, x + l.width);
  }
}

void text::place_quads(const pixel_window& window) {
  m_quads.clear();
  m_missing = 0;
  // Recorded before the early return, so an empty window also counts as done and is not tried
  // again each time.
  m_quad_window = window;
  m_quads_valid = true;
  if (m_lines.empty() || window.x0 > window.x1 || window.y0 > window.y1) return;
  font& f = font::instance();
  glyph_atlas& atlas = glyph_atlas::instance();
  const int px = m_drawn_pixel_size;
  // A glyph's bitmap reaches no further than this from its pen position and baseline.
  const std::int64_t reach = 2 * static_cast<std::int64_t>(px) + 2;
  const auto n = static_cast<std::int64_t>(m_lines.size());
  std::int64_t first = 0, last = n - 1;
  if (m_line_height > 0) {
    // Only the lines whose glyphs can reach into the window.
    const std::int64_t base0 = m_top + m_ascender;
    first = std::max<std::int64_t>(0, (window.y0 - reach - base0) / m_line_height);
    last = std::min<std::int64_t>(n - 1, (window.y1 + reach - base0) / m_line_height + 1);
  }
  const std::string& where = transform().path();
  for (std::int64_t li = first; li <= last; ++li) {
    const text_line& line = m_lines[static_cast<std::size_t>(li)];
    const std::int64_t baseline = m_top + m_ascender + li * m_line_height;
    if (baseline + reach < window.y0 || baseline - reach > window.y1) continue;
    // Must match the offset rebuild used for m_left and m_right; m_built_width is the width it was
    // given.
    std::int64_t x = m_column == 0 ? 0 : m_column == 1 ? (m_built_width - line.width) / 2 : m_built_width - line.width;
    for (std::size_t k = line.first; k < line.last; ++k) {
      const char32_t cp = m_chars[k];
      if (x - reach > window.x1) break;
      // Left of the window only the advance is needed, so the atlas is not asked for glyphs that
      // cannot show.
      if (x + reach < window.x0) {
        x += f.advance(cp, px);
        continue;
      }
      const atlas_glyph g = atlas.get(cp, px);
      if (g.missing) {
        ++m_missing;
        report_missing(cp, where);
      }
      if (g.width > 0 && g.height > 0) {
        // Past this a screen shows no more (and overlapping lines could ask for millions).
        if (m_quads.size() >= c_max_quads) return;
        m_quads.push_back({static_cast<int>(x + g.left), static_cast<int>(baseline - g.top), g.width, g.height, g.x,
                           g.y, g.texels_wide, g.texels_high});
      }
      x += g.advance;
    }
  }
}

void text::populate(ui_mesh& mesh, const mat4& to_canvas, const color& tint) {
  const ui_rect& r = rect().rect();
  float sx = glm::length(vec2(to_canvas[0])), sy = glm::length(vec2(to_canvas[1]));
  if (!(sx > 0.0f) || !(sy > 0.0f) || !std::isfinite(sx) || !std::isfinite(sy)) return;
  if (m_text.empty()) return;
  // Glyphs are made for the target's pixels: font size 14 under a scale of 2 becomes 28. Below
  // half a pixel the size rounds to 0 and nothing is drawn.
  const int px = rounded_within(static_cast<double>(m_font_size) * sy, 0, c_max_pixel_size);
  if (px <= 0) return;
  const int width_px = rounded_within(static_cast<double>(r.size.x) * sx, 0, std::numeric_limits<int>::max() / 4);
  const int height_px = rounded_within(static_cast<double>(r.size.y) * sy, 0, std::numeric_limits<int>::max() / 4);
  glyph_atlas& atlas = glyph_atlas::instance();
  if (m_dirty || px != m_built_pixel_size || width_px != m_built_width || height_px != m_built_height ||
      atlas.generation() != m_built_generation) {
    m_built_width = width_px;
    rebuild(px, width_px, height_px, rounded_within(static_cast<double>(m_min_font_size) * sy, 1, c_max_pixel_size));
    m_dirty = false;
    m_built_pixel_size = px;
    m_built_height = height_px;
    // Stored before place_quads asks the atlas for glyphs, so a generation change during placement
    // brings a rebuild on the next call.
    m_built_generation = atlas.generation();
  }
  bool axis_aligned = std::abs(to_canvas[0][1]) < 1e-4f && std::abs(to_canvas[1][0]) < 1e-4f && to_canvas[0][0] > 0 &&
                      to_canvas[1][1] > 0;
  vec2 top_left = vec2(to_canvas * vec4(r.min.x, r.max().y, 0.0f, 1.0f));
  // Quad offsets are whole pixels, so rounding this one corner puts every glyph on the pixel grid;
  // a turned or mirrored text is left unrounded.
  if (axis_aligned) top_left = glm::round(top_left);
  // The target's corners in the text's own pixels: what of it can be seen.
  pixel_window window{std::numeric_limits<std::int64_t>::min() / 4, std::numeric_limits<std::int64_t>::min() / 4,
                      std::numeric_limits<std::int64_t>::max() / 4, std::numeric_limits<std::int64_t>::max() / 4};
  if (const canvas* c = get_canvas()) {
    int tw = 0, th = 0;
    c->laid_out_size(tw, th);
    const glm::dmat2 a(to_canvas[0][0], to_canvas[0][1], to_canvas[1][0], to_canvas[1][1]);
    const double det = glm::determinant(a);
    if (!(std::abs(det) > 1e-12)) return;
    const glm::dmat2 inv = glm::inverse(a);
    const glm::dvec2 t(to_canvas[3][0], to_canvas[3][1]);
    double x0 = 1e300, y0 = 1e300, x1 = -1e300, y1 = -1e300;
    // Each target corner goes back through the inverse and is measured from the rectangle's
    // top-left corner. With scale 2, shift 100 and r.min.x at -50, target x 0 gives local -50 and
    // pixel 0; x 800 gives 350 and 800. The box around all four corners also covers a rotated
    // text, at the cost of some unseen glyphs.
    for (const glm::dvec2 corner : {glm::dvec2(0, 0), glm::dvec2(tw, 0), glm::dvec2(0, th), glm::dvec2(tw, th)}) {
      const glm::dvec2 local = inv * (corner - t);
      const double x = (local.x - r.min.x) * sx, y = (r.max().y - local.y) * sy;
      x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    auto whole = [](double v) { return static_cast<std::int64_t>(std::clamp(v, -1e15, 1e15)); };
    window = pixel_window{whole(std::floor(x0)) - 2, whole(std::floor(y0)) - 2, whole(std::ceil(x1)) + 2,
                          whole(std::ceil(y1)) + 2};
  }
  // What lies outside the text's own reach does not tell windows apart: a text moved about
  // inside the target keeps its quads.
  const std::int64_t reach = 2 * static_cast<std::int64_t>(m_drawn_pixel_size) + 2;
  const std::int64_t left = m_left, right = m_right;
  // Lines may run upwards with a negative spacing.
  const std::int64_t first_baseline = m_top + m_ascender;
  const std::int64_t last_baseline = first_baseline + (static_cast<std::int64_t>(m_lines.size()) - 1) * m_line_height;
  const std::int64_t top = std::min(m_top, std::min(first_baseline, last_baseline)) - reach;
  const std::int64_t bottom = std::max(first_baseline, last_baseline) + reach;
  // A text filling a width of 100 at 14 pixels has a reach of 30, so while it and that margin lie
  // inside the target, x stays -30 to 130 and the quads are reused.
  window.x0 = std::max(window.x0, left - reach), window.x1 = std::min(window.x1, right + reach);
  window.y0 = std::max(window.y0, top), window.y1 = std::min(window.y1, bottom);
  if (!m_quads_valid || !(window == m_quad_window)) place_quads(window);

  mesh.use(nullptr, ui_texture_mode::coverage);
  const float inv_size = 1.0f / static_cast<float>(glyph_atlas::size);
  auto place = [&](int x, int y) {
    if (axis_aligned) return top_left + vec2(static_cast<float>(x), -static_cast<float>(y));
    vec2 local(r.min.x + static_cast<float>(x) / sx, r.max().y - static_cast<float>(y) / sy);
    return vec2(to_canvas * vec4(local, 0.0f, 1.0f));
  };
  for (const quad& q : m_quads) {
    vec2 p[4] = {place(q.x, q.y + q.h), place(q.x, q.y), place(q.x + q.w, q.y), place(q.x + q.w, q.y + q.h)};
    float u0 = static_cast<float>(q.u) * inv_size, u1 = static_cast<float>(q.u + q.tw) * inv_size;
    float v0 = static_cast<float>(q.v) * inv_size, v1 = static_cast<float>(q.v + q.th) * inv_size;
    // v0 is the glyph's top row in the atlas, so it goes with the two upper corners.
    vec2 uv[4] = {{u0, v1}, {u0, v0}, {u1, v0}, {u1, v1}};
    mesh.add_quad(p, uv, tint);
  }
}

}  // namespace engine::ui
