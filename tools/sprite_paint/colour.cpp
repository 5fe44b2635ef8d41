/*
 * Mixes straight colours channel by channel, alpha included; vertical() leans on the clamp in
 * mix() to hold its end colours beyond y0 and y1.
 */
#include "sprite_paint/colour.hpp"

#include <algorithm>

namespace sprite_paint {

colour mix(colour a, colour b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

shade vertical(colour top, colour bottom, float y0, float y1) {
  return [=](float, float y) { return mix(top, bottom, (y - y0) / (y1 - y0)); };
}

}  // namespace sprite_paint
