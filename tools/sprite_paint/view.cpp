/*
 * Lets drawing code paint on a canvas in units of its own. The painting calls wrap their shapes
 * and shades with to_pixels() and pass them on; the canvas then asks in pixels, and units() turns
 * each point back before the wrapped function sees it.
 */
#include "sprite_paint/view.hpp"

namespace sprite_paint {

view::view(canvas& target, float scale, point origin, bool y_up)
    : m_target(target), m_scale(scale), m_origin(origin), m_y_up(y_up) {}

view view::picture_heights(canvas& target) { return view(target, static_cast<float>(target.height())); }

view view::centred(canvas& target) {
  const float w = static_cast<float>(target.width()), h = static_cast<float>(target.height());
  // On a 200 x 100 canvas the scale is 100 and the origin (100, 50), so the pixel position (200,
  // 0) is (1, 0.5) in units.
  return view(target, w * 0.5f, {w * 0.5f, h * 0.5f}, true);
}

point view::units(float x, float y) const {
  return {(x - m_origin.x) / m_scale, (m_y_up ? m_origin.y - y : y - m_origin.y) / m_scale};
}

shape view::to_pixels(shape in_units) const {
  // The closure keeps its own copy of the view, so it may be used after this view is gone.
  return [self = *this, s = std::move(in_units)](float x, float y) {
    const point u = self.units(x, y);
    // The distance goes back to pixels because the canvas compares it with a limit in pixels: 0.01
    // units at scale 300 is 3 pixels.
    return s(u.x, u.y) * self.m_scale;
  };
}

shade view::to_pixels(shade in_units) const {
  return [self = *this, sh = std::move(in_units)](float x, float y) {
    const point u = self.units(x, y);
    return sh(u.x, u.y);
  };
}

void view::fill(const shape& s, colour c) { m_target.fill(to_pixels(s), c); }

void view::fill(const shape& s, const shade& sh) { m_target.fill(to_pixels(s), to_pixels(sh)); }

void view::fill_outlined(const shape& s, colour inside, colour outline, float outline_width) {
  m_target.fill_outlined(to_pixels(s), inside, outline, outline_width * m_scale);
}

void view::wash(const shade& sh) { m_target.wash(to_pixels(sh)); }

}  // namespace sprite_paint
