#pragma once
// One coverage texture holding every glyph the texts have drawn, filled on demand and uploaded
// (only the rows that changed) before drawing. When it is full it starts over at the next
// frame; texts notice the new generation and lay out again. A glyph larger than a sixty-fourth
// of it is rendered at that size and drawn enlarged, so that no size fills the atlas with a
// handful of glyphs (or with one too large for it) and renders them again every frame.
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine::ui {

struct atlas_glyph {
  int x = 0, y = 0;  // texel position of the bitmap's top-left corner (rows top first)
  int texels_wide = 0, texels_high = 0;  // its size in the atlas
  int width = 0, height = 0;             // its size drawn, in pixels
  int left = 0, top = 0;
  int advance = 0;
  bool missing = false;
};

class glyph_atlas {
 public:
  static constexpr int size = 2048;
  // The largest pixel size glyphs are rendered at.
  static constexpr int c_max_rendered_size = 256;

  static glyph_atlas& instance();

  // The glyph at a pixel size, rendered into the atlas on first use. Never null; a glyph that
  // did not fit comes back empty and the atlas starts over next frame.
  atlas_glyph get(char32_t cp, int pixel_size);
  // Bumped each time the atlas starts over.
  std::uint32_t generation() const { return m_generation; }
  // Called once per frame before any text is laid out.
  void begin_frame();
  // The GL texture (single channel), uploading changed rows first.
  std::uint32_t gl_id();
  // Coverage rows, top first.
  const std::vector<std::uint8_t>& pixels() const { return m_pixels; }
  int glyph_count() const { return static_cast<int>(m_glyphs.size()); }

 private:
  glyph_atlas();
  void reset();
  bool place(int w, int h, int& x, int& y);
  const atlas_glyph& rendered(char32_t cp, int pixel_size);

  struct shelf {
    int y, height, x;
  };
  std::vector<std::uint8_t> m_pixels;
  std::unordered_map<std::uint64_t, atlas_glyph> m_glyphs;
  std::vector<shelf> m_shelves;
  int m_next_y = 0;
  bool m_full = false;
  std::uint32_t m_generation = 1;
  int m_dirty_min = 0, m_dirty_max = 0;  // rows [min, max) to upload
  std::uint32_t m_gl_id = 0;
  std::uint32_t m_gl_generation = 0;
  atlas_glyph m_empty;
};

}  // namespace engine::ui
