/*
 * Runs the camera's picture through the shared dither pass and reports the material in use, the
 * engine's default when m_material is null.
 */
#include "settings/PSX_Dither_ImageEffect.hpp"

#include "platform/render/dither.hpp"

namespace pellimor {

void PSX_Dither_ImageEffect::on_render_image(engine::render_texture& src, engine::render_texture& dst) {
  engine::dither::apply(src, dst, m_material);
}

engine::material* PSX_Dither_ImageEffect::render_image_material() const {
  return m_material ? m_material : engine::dither::default_material();
}

}  // namespace pellimor
