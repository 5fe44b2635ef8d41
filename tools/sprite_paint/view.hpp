#pragma once
// A canvas seen in a tool's own units, so that its drawing code keeps the numbers it was
// designed in: a pixel p lies at (p - origin) / scale units, y flipped where the view's y points
// up, and one unit of distance is `scale` pixels.
#include "sprite_paint/canvas.hpp"

namespace sprite_paint {

class view {
 public:
  view(canvas& target, float scale, point origin = {}, bool y_up = false);
  // Picture heights from the top left corner, y down: 0..1 down the picture.
  static view picture_heights(canvas& target);
  // -1..1 across the picture's width from its centre, y up.
  static view centred(canvas& target);

  shape to_pixels(shape in_units) const;
  shade to_pixels(shade in_units) const;

  void fill(const shape& s, colour c);
  void fill(const shape& s, const shade& sh);
  void fill_outlined(const shape& s, colour inside, colour outline, float outline_width);
  void wash(const shade& sh);

 private:
  point units(float x, float y) const;

  canvas& m_target;
  float m_scale;
  point m_origin;
  bool m_y_up;
};

}  // namespace sprite_paint
