#pragma once
// The rectangle of an interface element, laid out inside its parent's rectangle by anchors,
// pivot, anchored position and size delta. The layout writes the object's local position
// (x, y) each frame; code that moves the object's transform instead is followed: the anchored
// position is taken back from the new local position. Rotation and scale of the transform
// apply to the element and its children.
#include "platform/scene/component.hpp"
#include "platform/ui/ui_rect.hpp"

namespace engine::ui {

class rect_transform : public component {
 public:
  vec2 m_anchor_min{0.5f, 0.5f};
  vec2 m_anchor_max{0.5f, 0.5f};
  vec2 m_pivot{0.5f, 0.5f};
  vec2 m_anchored_position{0.0f};
  vec2 m_size_delta{100.0f, 100.0f};

  vec2 anchored_position() const { return m_anchored_position; }
  // Moves the element at once (the transform follows without waiting for the next layout).
  void set_anchored_position(vec2 p);
  // Stretches or centres the element: anchors and size together.
  void set_anchors(vec2 min, vec2 max);
  void set_size_delta(vec2 s) { m_size_delta = s; }

  // The rectangle in the element's own space (its pivot is the origin), in canvas units.
  const ui_rect& rect() const { return m_rect; }
  vec2 size() const { return m_rect.size; }
  // From the element's space to the canvas's target pixels, as of the last layout.
  const mat4& to_canvas() const { return m_to_canvas; }
  // A point in target pixels mapped into the element's space.
  vec2 canvas_to_local(vec2 canvas_point) const;
  // The four corners in target pixels: lower left, upper left, upper right, lower right.
  void canvas_corners(vec2 out[4]) const;

  // Lays out against the parent's rectangle (in the parent's space); returns true when the
  // size changed. Done by the canvas.
  bool layout(const ui_rect& parent_rect);
  void set_to_canvas(const mat4& m) { m_to_canvas = m; }
  // For the canvas's own rectangle, which the canvas sizes to its target.
  void set_root(const ui_rect& r) { m_rect = r; }

 private:
  ui_rect m_rect{{-50.0f, -50.0f}, {100.0f, 100.0f}};
  mat4 m_to_canvas{1.0f};
  vec2 m_written{0.0f};  // the local position the last layout wrote
  vec2 m_reference{0.0f};  // the anchor reference point of the last layout
  bool m_laid_out = false;
};

}  // namespace engine::ui
