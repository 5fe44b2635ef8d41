#pragma once
// Shows any texture, a camera's render target included, through a rectangle of its uvs.
#include "platform/ui/graphic.hpp"

namespace engine {
class texture;
}

namespace engine::ui {

class raw_image : public graphic {
 public:
  texture* m_texture = nullptr;  // nullptr: plain colour
  vec4 m_uv_rect{0.0f, 0.0f, 1.0f, 1.0f};  // x, y, width, height

  texture* get_texture() const { return m_texture; }
  void set_texture(texture* t) { m_texture = t; }

  void populate(ui_mesh& mesh, const mat4& to_canvas, const color& tint) override;
};

}  // namespace engine::ui
