#pragma once
#include "frame/generic_singleton.hpp"

namespace engine {
class material;
class render_texture;
}  // namespace engine

namespace pellimor {

// The low-colour look on the rendering camera: each picture the camera renders is copied to
// its destination through the dither material. Enabling the component switches it on.
class dither_effect : public generic_singleton<dither_effect> {
 public:
  engine::material* m_material = nullptr;  // set in the scene; the engine's dither when empty

  bool has_render_image() const override { return true; }
  void on_render_image(engine::render_texture& src, engine::render_texture& dst) override;
  engine::material* render_image_material() const override;
};

}  // namespace pellimor
