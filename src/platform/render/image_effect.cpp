/*
 * Runs a camera's picture through one full-screen material, falling back to the default dither
 * material when none is set.
 */
#include "platform/render/image_effect.hpp"

#include "platform/render/dither.hpp"
#include "platform/render/graphics.hpp"
#include "platform/render/render_fields.hpp"
#include "platform/render/render_texture.hpp"
#include "platform/scene/registry.hpp"

namespace engine {

void image_effect::on_render_image(render_texture& src, render_texture& dst) {
  graphics::blit(src, dst, m_material ? m_material : dither::default_material());
}

// Must choose the same material as on_render_image, or callers would be told of a different one
// than the pass draws with.
material* image_effect::render_image_material() const { return m_material ? m_material : dither::default_material(); }

namespace {
const registration<image_effect> k_image_effect("image_effect", [](auto& f) { f.field("m_material", &image_effect::m_material); });
}  // namespace

}  // namespace engine
