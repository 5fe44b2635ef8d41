#pragma once
// Stroked capitals and digits for the key caps and button labels: W A S D Q E B X L R T and
// 1 to 5, drawn in a box.
#include "sprite_paint/shapes.hpp"

namespace tutorial_sprites {

using sprite_paint::shape;

// The glyph fills the box (x, y top left, w wide, h high) with strokes of the given half width.
// An unknown character is a blank.
shape glyph(char c, float x, float y, float w, float h, float half_width);
// Several glyphs side by side, centred on (cx, cy), each h high.
shape label(const char* text, float cx, float cy, float h, float half_width);

}  // namespace tutorial_sprites
