/*
 * Packs glyph bitmaps from the font into one square coverage image in memory and mirrors it to a
 * GL texture. A request looks the glyph up by code point and size; on a miss it is rendered, given
 * a spot on a shelf and copied in, which widens the range of rows to upload. gl_id() sends that
 * range, so it has to run after the requests whose glyphs are about to be drawn. Running out of
 * room only sets a flag: the next begin_frame() empties everything, and texel positions handed out
 * before then no longer hold.
 */
#include "platform/ui/glyph_atlas.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/gl.hpp"
#include "platform/render/gpu.hpp"
#include "platform/ui/font.hpp"

namespace engine::ui {

glyph_atlas& glyph_atlas::instance() {
  static glyph_atlas a;
  return a;
}

glyph_atlas::glyph_atlas() : m_pixels(static_cast<std::size_t>(size) * size, 0) { reset(); }

void glyph_atlas::reset() {
  std::fill(m_pixels.begin(), m_pixels.end(), 0);
  m_glyphs.clear();
  m_shelves.clear();
  // Texel (0, 0) stays empty so that untextured draws can sample nothing.
  m_next_y = 2;
  m_full = false;
  m_dirty_min = 0;
  m_dirty_max = size;
}

// Starting over waits for this call, so positions handed out earlier in a frame are not
// overwritten by later glyphs.
void glyph_atlas::begin_frame() {
  if (!m_full) return;
  reset();
  ++m_generation;
}

bool glyph_atlas::place(int w, int h, int& x, int& y) {
  const int pad = 1;
  for (auto& s : m_shelves) {
    // A shelf takes glyphs up to 4 texels shorter than itself, which limits wasted height: one 20
    // high accepts heights 16 to 20.
    if (h <= s.height && h + 4 >= s.height && s.x + w + pad <= size) {
      x = s.x;
      y = s.y;
      s.x += w + pad;
      return true;
    }
  }
  if (m_next_y + h + pad > size || w + pad > size) return false;
  // The first glyph fixes the shelf's height; x starts just past it and its one-texel gap.
  m_shelves.push_back({m_next_y, h, w + pad});
  x = 0;
  y = m_next_y;
  m_next_y += h + pad;
  return true;
}

atlas_glyph glyph_atlas::get(char32_t cp, int pixel_size) {
  if (pixel_size <= c_max_rendered_size) return rendered(cp, pixel_size);
  atlas_glyph g = rendered(cp, c_max_rendered_size);
  // At size 512 the scale is 2, so a bitmap 100 texels wide is drawn 200 pixels wide. The advance
  // comes from the font at the real size, not from scaling a rounded one.
  const double scale = static_cast<double>(pixel_size) / c_max_rendered_size;
  auto scaled = [scale](int v) { return static_cast<int>(std::lround(v * scale)); };
  g.width = scaled(g.texels_wide);
  g.height = scaled(g.texels_high);
  g.left = scaled(g.left);
  g.top = scaled(g.top);
  g.advance = font::instance().advance(cp, pixel_size);
  return g;
}

const atlas_glyph& glyph_atlas::rendered(char32_t cp, int pixel_size) {
  // Size in the high 32 bits, code point in the low, so the pairs cannot collide.
  std::uint64_t key = (static_cast<std::uint64_t>(pixel_size) << 32) | cp;
  if (auto it = m_glyphs.find(key); it != m_glyphs.end()) return it->second;
  glyph_bitmap bm = font::instance().render(cp, pixel_size);
  atlas_glyph g;
  g.width = g.texels_wide = bm.width;
  g.height = g.texels_high = bm.height;
  g.left = bm.left;
  g.top = bm.top;
  g.advance = bm.advance;
  g.missing = bm.missing;
  if (g.width > 0 && g.height > 0) {
    if (!place(g.width, g.height, g.x, g.y)) {
      // The failure is not cached, so the glyph is tried again on its next request. The advance is
      // kept so that the text's spacing still holds.
      m_full = true;
      m_empty = atlas_glyph{};
      m_empty.advance = bm.advance;
      return m_empty;
    }
    for (int row = 0; row < g.height; ++row)
      std::memcpy(&m_pixels[static_cast<std::size_t>((g.y + row) * size + g.x)],
                  &bm.coverage[static_cast<std::size_t>(row * g.width)], static_cast<std::size_t>(g.width));
    // Equal bounds mean nothing is pending. Otherwise the range grows to span both: rows 10 to 30
    // and 100 to 120 upload as 10 to 120.
    if (m_dirty_min == m_dirty_max) {
      m_dirty_min = g.y;
      m_dirty_max = g.y + g.height;
    } else {
      m_dirty_min = std::min(m_dirty_min, g.y);
      m_dirty_max = std::max(m_dirty_max, g.y + g.height);
    }
  }
  return m_glyphs.emplace(key, g).first->second;
}

std::uint32_t glyph_atlas::gl_id() {
  if (m_gl_id && m_gl_generation != gpu::generation()) m_gl_id = 0;  // its context is gone
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (!m_gl_id) {
    GLuint id = 0;
    glGenTextures(1, &id);
    m_gl_id = id;
    m_gl_generation = gpu::generation();
    glBindTexture(GL_TEXTURE_2D, id);
    // Rows are stored top first; the texture is simply addressed that way.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size, size, 0, GL_RED, GL_UNSIGNED_BYTE, m_pixels.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The whole image has just gone up, pending rows included.
    m_dirty_min = m_dirty_max = 0;
    return m_gl_id;
  }
  glBindTexture(GL_TEXTURE_2D, m_gl_id);
  if (m_dirty_max > m_dirty_min) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_dirty_min, size, m_dirty_max - m_dirty_min, GL_RED, GL_UNSIGNED_BYTE,
                    &m_pixels[static_cast<std::size_t>(m_dirty_min) * size]);
    m_dirty_min = m_dirty_max = 0;
  }
  return m_gl_id;
}

}  // namespace engine::ui
