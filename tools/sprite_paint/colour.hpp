#pragma once
// Straight (not premultiplied) colours, and shades that colour a fill point by point.
#include <functional>

namespace sprite_paint {

struct colour {
  float r = 0, g = 0, b = 0, a = 1;
};

// A colour for a point, so that a fill can carry gradients, speckles and glows.
using shade = std::function<colour(float x, float y)>;

// From a at t = 0 to b at t = 1; t is clamped.
colour mix(colour a, colour b, float t);
// From `top` at y0 to `bottom` at y1, constant beyond them.
shade vertical(colour top, colour bottom, float y0, float y1);

}  // namespace sprite_paint
