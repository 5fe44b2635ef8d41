#pragma once
// The base of everything a canvas draws (images, raw images, texts): a colour, whether it
// catches pointers, and the rectangle it fills.
#include "platform/core/math.hpp"
#include "platform/scene/component.hpp"

namespace engine::ui {

class canvas;
class rect_transform;
class ui_mesh;

class graphic : public component {
 public:
  color m_color{1, 1, 1, 1};
  bool m_raycast_target = true;
  // A multiplier that buttons use for their normal, highlighted and pressed looks.
  color m_tint{1, 1, 1, 1};

  const color& get_color() const { return m_color; }
  void set_color(const color& c) { m_color = c; }
  float alpha() const { return m_color.a; }
  void set_alpha(float a) { m_color.a = a; }

  // The element's rectangle; added to the object when it has none.
  rect_transform& rect();
  // The outermost canvas above the element, or nullptr.
  canvas* get_canvas() const;

  // Adds the element's triangles; `tint` is the final colour (groups and tint applied).
  virtual void populate(ui_mesh& mesh, const mat4& to_canvas, const color& tint) = 0;
  // Called by the layout when the rectangle's size changed.
  virtual void on_rect_changed() {}

  void awake() override;

 private:
  rect_transform* m_rect = nullptr;
};

}  // namespace engine::ui
