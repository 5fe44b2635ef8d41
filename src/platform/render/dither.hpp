#pragma once
// The low-colour look: an ordered 4x4 Bayer dither down to a few levels per channel, as one
// full-screen pass. The game's dither image effect passes its camera's picture through it.
//
// Material properties (shader "dither"): _ColorDepth (levels per channel, 32 by default:
// the 15-bit look), _DitherStrength (0 plain rounding .. 1 full pattern), _DitherScale
// (target pixels per dither cell, 1 at the 480-line resolution).
namespace engine {
class material;
class render_texture;
}  // namespace engine

namespace engine::dither {

// The default dither material (the same as "materials/dither"), kept for the run.
material* default_material();
// Copies src into dst through the dither material (the default when none is given).
void apply(render_texture& src, render_texture& dst, material* mat = nullptr);

}  // namespace engine::dither
