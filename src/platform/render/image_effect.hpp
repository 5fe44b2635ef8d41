#pragma once
// A full-screen pass on its camera's picture through a material (the dither, by default).
// The engine's own effect; game effects derive from component and do the same in
// on_render_image.
//
// Scene: {"type": "image_effect", "m_material": "materials/dither"}
#include "platform/scene/component.hpp"

namespace engine {

class material;

class image_effect : public component {
 public:
  material* m_material = nullptr;

  bool has_render_image() const override { return true; }
  void on_render_image(render_texture& src, render_texture& dst) override;
  material* render_image_material() const override;
};

}  // namespace engine
