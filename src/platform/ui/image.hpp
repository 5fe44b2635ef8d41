#pragma once
// A sprite or a plain colour filling the element's rectangle; as a filled image it shows only
// a part of itself: a bar from one side (horizontal, vertical) or a sector swept around the
// centre (radial 360) from its origin.
#include "platform/ui/graphic.hpp"

namespace engine {
class texture;
}

namespace engine::ui {

enum class image_type { simple, filled };
enum class fill_method { horizontal, vertical, radial_360 };
// Origins: horizontal 0 left, 1 right; vertical 0 bottom, 1 top; radial 0 bottom, 1 right,
// 2 top, 3 left.

class image : public graphic {
 public:
  texture* m_sprite = nullptr;  // nullptr: plain colour
  image_type m_type = image_type::simple;
  fill_method m_fill_method = fill_method::radial_360;
  int m_fill_origin = 0;
  float m_fill_amount = 1.0f;
  bool m_fill_clockwise = true;
  bool m_preserve_aspect = false;

  texture* sprite() const { return m_sprite; }
  void set_sprite(texture* t) { m_sprite = t; }
  float fill_amount() const { return m_fill_amount; }
  void set_fill_amount(float f) { m_fill_amount = math::clamp01(f); }

  void populate(ui_mesh& mesh, const mat4& to_canvas, const color& tint) override;
};

}  // namespace engine::ui
