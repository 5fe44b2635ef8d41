#pragma once
// The game's font: found once through fontconfig, preferring a face that covers Simplified
// Chinese (WenQuanYi Micro Hei on our machines), rendered with FreeType at exact pixel sizes.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::ui {

struct glyph_bitmap {
  int width = 0;
  int height = 0;
  int left = 0;  // from the pen position to the bitmap's left edge
  int top = 0;   // from the baseline up to the bitmap's top edge
  int advance = 0;
  bool missing = false;  // the font has no glyph for the code point; nothing is drawn
  std::vector<std::uint8_t> coverage;  // rows top first
};

struct font_metrics {
  int ascender = 0;   // above the baseline, pixels
  int descender = 0;  // below the baseline, negative
  int line_height = 0;
};

class font {
 public:
  // The process-wide font; opened on first use. Never null: with no usable font at all the
  // glyphs are missing and texts draw nothing.
  static font& instance();
  font(const font&) = delete;
  font& operator=(const font&) = delete;
  ~font();

  bool valid() const { return m_face != nullptr; }
  const std::string& family() const { return m_family; }
  const std::string& file() const { return m_file; }
  int face_index() const { return m_index; }
  bool has_glyph(char32_t cp);

  font_metrics metrics(int pixel_size);
  int advance(char32_t cp, int pixel_size);
  glyph_bitmap render(char32_t cp, int pixel_size);

 private:
  font();
  void open();
  void set_size(int pixel_size);

  void* m_library = nullptr;  // FT_Library
  void* m_face = nullptr;     // FT_Face
  std::string m_family;
  std::string m_file;
  int m_index = 0;
  int m_size = 0;
  std::unordered_map<std::uint64_t, int> m_advances;
};

}  // namespace engine::ui
