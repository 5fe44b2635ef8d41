/*
 * Runs a full-screen copy through the caller's dither material, or through one shared material
 * built on the first call that comes without its own.
 */
#include "platform/render/dither.hpp"

#include "platform/render/graphics.hpp"
#include "platform/render/material.hpp"
#include "platform/render/render_texture.hpp"

namespace engine::dither {

material* default_material() {
  static material* m = [] {
    auto* d = new material(shader::find("dither"));  // lives for the run
    d->set_name("dither");
    return d;
  }();
  return m;
}

void apply(render_texture& src, render_texture& dst, material* mat) {
  graphics::blit(src, dst, mat ? mat : default_material());
}

}  // namespace engine::dither
