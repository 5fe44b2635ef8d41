#pragma once
// A text drawn with the game's font: UTF-8, any size and colour, aligned to one of nine anchors
// of its rectangle, wrapped within it by the Unicode line-breaking rules (see line_breaker),
// with a line-spacing factor. With best fit on, a text too large for its rectangle is drawn
// smaller, down to its minimum size, before it wraps. Glyphs are rendered at the exact pixel
// size they take on the target (up to the atlas's largest) and placed on whole pixels.
//
// A text costs what it shows: it is laid out again only when it or its rectangle changes, and
// only the glyphs that fall on the target get a quad, however long the text is.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/graphic.hpp"
#include "platform/ui/line_breaker.hpp"

namespace engine::ui {

enum class text_anchor {
  upper_left, upper_center, upper_right,
  middle_left, middle_center, middle_right,
  lower_left, lower_center, lower_right,
};
enum class horizontal_wrap { wrap, overflow };
enum class vertical_wrap { truncate, overflow };

class text : public graphic {
 public:
  // What a scene may ask for (checked where texts are loaded): a glyph taller than the whole
  // interface, or lines a screen apart, is a typing mistake.
  static constexpr int c_max_font_size = 600;
  static constexpr float c_max_line_spacing = 10.0f;
  // What layout itself holds to, whatever code sets: pixel sizes, and quads per text.
  static constexpr int c_max_pixel_size = 2048;
  static constexpr std::size_t c_max_quads = 32768;

  const std::string& get_text() const { return m_text; }
  // Changing the content marks the geometry for rebuilding (and calls the callbacks).
  void set_text(const std::string& s);
  int font_size() const { return m_font_size; }
  void set_font_size(int size);
  text_anchor alignment() const { return m_alignment; }
  void set_alignment(text_anchor a);
  float line_spacing() const { return m_line_spacing; }
  void set_line_spacing(float s);
  horizontal_wrap horizontal_overflow() const { return m_horizontal_overflow; }
  void set_horizontal_overflow(horizontal_wrap w);
  vertical_wrap vertical_overflow() const { return m_vertical_overflow; }
  void set_vertical_overflow(vertical_wrap w);
  bool best_fit() const { return m_best_fit; }
  int min_font_size() const { return m_min_font_size; }
  void set_best_fit(bool on, int min_size);
  // After the last layout: the pixel size the glyphs were drawn at.
  int drawn_pixel_size() const { return m_drawn_pixel_size; }

  // Called whenever the geometry is marked for rebuilding: the content or the layout changed
  // (size, alignment, spacing, wrapping, the rectangle, the element enabled). A callback may
  // set the text again; it is then called once more.
  int register_dirty_vertices_callback(std::function<void()> fn);
  void unregister_dirty_vertices_callback(int id);
  void set_vertices_dirty();

  // After the last layout: lines shown, and code points the font has no glyph for (they draw
  // nothing, so a missing glyph shows as a gap, never as a box).
  int line_count() const { return m_line_count; }
  int missing_glyphs() const { return m_missing; }
  // Width and height the text needs at its font size with no wrapping, in canvas units.
  vec2 preferred_size() const;

  void populate(ui_mesh& mesh, const mat4& to_canvas, const color& tint) override;
  void on_rect_changed() override;
  void on_enable() override;

 private:
  struct quad {
    int x, y, w, h;  // pixels from the rectangle's top-left corner, y downwards
    int u, v;        // atlas texels of the top-left corner
    int tw, th;      // atlas texels wide and high
  };
  // The part of the target the text can show, in its own pixels (y downwards).
  struct pixel_window {
    std::int64_t x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool operator==(const pixel_window&) const = default;
  };
  void decode() const;
  void rebuild(int pixel_size, int width_px, int height_px, int min_pixel_size);
  void place_quads(const pixel_window& window);
  // The largest size from px down to min_px at which the unwrapped lines fit the rectangle.
  int fitting_pixel_size(int px, int min_px, int width_px, int height_px) const;

  std::string m_text;
  int m_font_size = 14;
  text_anchor m_alignment = text_anchor::upper_left;
  float m_line_spacing = 1.0f;
  horizontal_wrap m_horizontal_overflow = horizontal_wrap::wrap;
  vertical_wrap m_vertical_overflow = vertical_wrap::overflow;
  bool m_best_fit = false;
  int m_min_font_size = 10;
  int m_drawn_pixel_size = 0;

  std::vector<std::pair<int, std::function<void()>>> m_callbacks;
  int m_next_callback = 1;

  // The text as code points and where its lines may break, kept while the text stays.
  mutable std::u32string m_chars;
  mutable std::vector<bool> m_breaks;
  mutable bool m_decoded = false;

  // The cached layout and what it was built for: the lines, where the first baseline lies, how
  // far apart they are, and which way they are aligned.
  std::vector<text_line> m_lines;
  std::int64_t m_top = 0, m_line_height = 0;
  std::int64_t m_left = 0, m_right = 0;  // pixels the widest lines reach, from the left edge
  int m_ascender = 0, m_column = 0;
  bool m_dirty = true;
  int m_built_pixel_size = -1, m_built_width = -1, m_built_height = -1;
  std::uint32_t m_built_generation = 0;
  int m_line_count = 0;
  int m_missing = 0;

  // The quads of the glyphs inside the window they were placed for.
  std::vector<quad> m_quads;
  pixel_window m_quad_window;
  bool m_quads_valid = false;
};

}  // namespace engine::ui
