/*
 * Finds one font face, opens it with FreeType and answers questions about line metrics, advances
 * and glyph bitmaps. The shared instance opens the face once, on first use. If any step of that
 * fails, the face stays null and the queries return empty results. The face holds a single current
 * pixel size, so each query that depends on size has to set it before loading a glyph or reading
 * metrics.
 */
#include "platform/ui/font.hpp"

#include <algorithm>
#include <cstdlib>

#ifndef __EMSCRIPTEN__
#include <fontconfig/fontconfig.h>
#endif
#include <ft2build.h>
#include FT_FREETYPE_H

#include "platform/core/log.hpp"

namespace engine::ui {
namespace {

// The index picks one face inside a file, as font collections hold several.
struct choice {
  std::string file;
  std::string family;
  int index = 0;
};

#ifdef __EMSCRIPTEN__
// The page brings its own font, cut down to the game's characters: a browser has no font files
// to look through.
bool find_font(choice& out, bool& chinese) {
  out.file = "/fonts/pellimor.ttf";
  out.family = "WenQuanYi Micro Hei";
  out.index = 0;
  chinese = true;
  return true;
}
#else
// Characters every menu and dialogue uses; a face lacking them cannot show the game.
constexpr FcChar32 probe[] = {0x6B22, 0x8FCE, 0x4F69, 0x5229, 0x83AB, 0x5C14, 0x3002};

bool covers_chinese(FcPattern* p) {
  FcCharSet* cs = nullptr;
  if (FcPatternGetCharSet(p, FC_CHARSET, 0, &cs) != FcResultMatch || !cs) return false;
  return std::all_of(std::begin(probe), std::end(probe), [&](FcChar32 c) { return FcCharSetHasChar(cs, c); });
}

bool read(FcPattern* p, choice& out) {
  FcChar8* file = nullptr;
  // A file path is required; a missing family or index only falls back to "?" or 0. The strings
  // are copied because fontconfig owns them and they go away with the font set.
  if (FcPatternGetString(p, FC_FILE, 0, &file) != FcResultMatch || !file) return false;
  out.file = reinterpret_cast<const char*>(file);
  FcChar8* family = nullptr;
  out.family = FcPatternGetString(p, FC_FAMILY, 0, &family) == FcResultMatch && family
                   ? reinterpret_cast<const char*>(family) : std::string("?");
  int index = 0;
  out.index = FcPatternGetInteger(p, FC_INDEX, 0, &index) == FcResultMatch ? index : 0;
  return true;
}

// The best face for Simplified Chinese, else whatever fontconfig offers for sans-serif.
bool find_font(choice& out, bool& chinese) {
  chinese = false;
  if (!FcInit()) return false;
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif:lang=zh-cn"));
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult result;
  bool found = false;
  // The list comes sorted by closeness to the pattern. FcFalse turns trimming off, so fonts that
  // add no new characters to those before them stay in it.
  if (FcFontSet* set = FcFontSort(nullptr, pat, FcFalse, nullptr, &result)) {
    // The first pass accepts only a face with every probe character. The second runs only if none
    // was found and takes the first face that names a file.
    for (int i = 0; i < set->nfont && !found; ++i)
      if (covers_chinese(set->fonts[i]) && read(set->fonts[i], out)) found = chinese = true;
    for (int i = 0; i < set->nfont && !found; ++i) found = read(set->fonts[i], out);
    FcFontSetDestroy(set);
  }
  FcPatternDestroy(pat);
  return found;
}
#endif

FT_Face face_of(void* f) { return static_cast<FT_Face>(f); }

}  // namespace

font& font::instance() {
  static font f;
  return f;
}

font::font() { open(); }

font::~font() {
  // The face goes first: closing the library also destroys its faces, and releasing one afterwards
  // would free it twice.
  if (m_face) FT_Done_Face(face_of(m_face));
  if (m_library) FT_Done_FreeType(static_cast<FT_Library>(m_library));
}

void font::open() {
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) {
    log::error("font: FreeType did not start; texts draw nothing");
    return;
  }
  // Stored before the steps that can still fail, so the destructor closes the library even when no
  // face was opened.
  m_library = lib;
  choice c;
  bool chinese = false;
  if (!find_font(c, chinese)) {
    log::error("font: fontconfig found no font; texts draw nothing");
    return;
  }
  FT_Face face = nullptr;
  if (FT_New_Face(lib, c.file.c_str(), c.index, &face) != 0) {
    log::error("font: cannot open " + c.file + "; texts draw nothing");
    return;
  }
  m_face = face;
  m_file = c.file;
  m_family = c.family;
  m_index = c.index;
  std::string where = c.family + " (" + c.file + ", face " + std::to_string(c.index) + ")";
  if (chinese)
    log::info("font: " + where);
  else
    log::warning("font: no installed font covers Simplified Chinese; using " + where);
}

// FreeType returns glyph index 0 for a character the face lacks.
bool font::has_glyph(char32_t cp) { return m_face && FT_Get_Char_Index(face_of(m_face), cp) != 0; }

void font::set_size(int pixel_size) {
  // Needs an open face; callers check m_face first. Skipping an unchanged size saves work when
  // many glyphs of one size follow each other.
  if (m_size == pixel_size) return;
  FT_Set_Pixel_Sizes(face_of(m_face), 0, static_cast<FT_UInt>(pixel_size));
  m_size = pixel_size;
}

font_metrics font::metrics(int pixel_size) {
  font_metrics m;
  if (!m_face || pixel_size <= 0) return m;
  set_size(pixel_size);
  const FT_Size_Metrics& sm = face_of(m_face)->size->metrics;
  // FreeType counts in 1/64 pixel. The ascender rounds up (705 gives 12) and the descender,
  // usually negative, rounds down (-150 gives -3), so neither cuts into a glyph. The height rounds
  // to the nearest pixel.
  m.ascender = static_cast<int>((sm.ascender + 63) >> 6);
  m.descender = static_cast<int>(sm.descender >> 6);
  m.line_height = static_cast<int>((sm.height + 32) >> 6);
  // Keeps lines from overlapping when the font's own height is smaller than its extent: 12 and -3
  // need at least 15.
  m.line_height = std::max(m.line_height, m.ascender - m.descender);
  return m;
}

int font::advance(char32_t cp, int pixel_size) {
  if (!m_face || pixel_size <= 0) return 0;
  // The size fills the upper 32 bits and the character the lower, so pairs never collide: size 20
  // with U+0041 gives 0x1400000041.
  std::uint64_t key = (static_cast<std::uint64_t>(pixel_size) << 32) | cp;
  if (auto it = m_advances.find(key); it != m_advances.end()) return it->second;
  set_size(pixel_size);
  FT_Face f = face_of(m_face);
  FT_UInt gi = FT_Get_Char_Index(f, cp);
  int adv = 0;
  // A missing no-break space borrows the width of a plain space. That call cannot recurse again,
  // as a missing plain space takes the full pixel size.
  if (gi == 0) {
    // A missing glyph keeps its place so the text around it does not shift.
    adv = cp == 0x00A0 ? advance(U' ', pixel_size) : pixel_size;
  } else if (FT_Load_Glyph(f, gi, FT_LOAD_DEFAULT) == 0) {
    adv = static_cast<int>((f->glyph->advance.x + 32) >> 6);
  }
  // Failures are cached too: a glyph that did not load keeps an advance of 0 and is not tried
  // again.
  m_advances[key] = adv;
  return adv;
}

glyph_bitmap font::render(char32_t cp, int pixel_size) {
  glyph_bitmap g;
  g.advance = advance(cp, pixel_size);
  if (!m_face || pixel_size <= 0) {
    g.missing = true;
    return g;
  }
  // Needed although advance was just called: on a cache hit it returns without setting the size,
  // and the face may still hold another one.
  set_size(pixel_size);
  FT_Face f = face_of(m_face);
  FT_UInt gi = FT_Get_Char_Index(f, cp);
  if (gi == 0) {
    // Spaces have nothing to draw, so their absence is not reported as a missing glyph.
    g.missing = cp != 0x00A0 && cp != U' ';
    return g;
  }
  if (FT_Load_Glyph(f, gi, FT_LOAD_RENDER) != 0) return g;
  // This bitmap belongs to the face's glyph slot and is overwritten by the next load, so its
  // pixels are copied out.
  const FT_Bitmap& bm = f->glyph->bitmap;
  g.width = static_cast<int>(bm.width);
  g.height = static_cast<int>(bm.rows);
  g.left = f->glyph->bitmap_left;
  g.top = f->glyph->bitmap_top;
  g.coverage.resize(static_cast<std::size_t>(g.width) * static_cast<std::size_t>(g.height));
  for (int y = 0; y < g.height; ++y) {
    // Rows are stepped by pitch, not width, since they may be padded; the copy is packed without
    // gaps.
    const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
    for (int x = 0; x < g.width; ++x) {
      // Monochrome bitmaps hold eight pixels per byte, leftmost in the highest bit: x = 10 reads
      // bit 5 of byte 1. Set bits become 255 to match greyscale coverage.
      std::uint8_t v = bm.pixel_mode == FT_PIXEL_MODE_MONO ? ((row[x >> 3] >> (7 - (x & 7))) & 1 ? 255 : 0) : row[x];
      g.coverage[static_cast<std::size_t>(y * g.width + x)] = v;
    }
  }
  return g;
}

}  // namespace engine::ui
