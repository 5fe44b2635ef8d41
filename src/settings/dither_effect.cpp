/*
 * Sends each rendered picture through the shared dither pass; render_image_material substitutes
 * the engine's default for a null m_material.
 */
#include "settings/dither_effect.hpp"

#include "platform/render/dither.hpp"

namespace pellimor {

void dither_effect::on_render_image(engine::render_texture& src, engine::render_texture& dst) {
  engine::dither::apply(src, dst, m_material);
}

engine::material* dither_effect::render_image_material() const {
  return m_material ? m_material : engine::dither::default_material();
}

}  // namespace pellimor
