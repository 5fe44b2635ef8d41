#pragma once
// How scene and template files write the renderer's field types.
//
//   material*        "materials/wall" (a material file) or an inline material object
//   texture*         "sprites/logo" (a PNG), the name of a render target made elsewhere in the
//                    scene ("3d_low"), {"generator": ...} (procedural), or
//                    {"render_texture": "3d_low"}; resolved once the whole scene is built
//   render_texture*  {"name": "3d_low", "width": 853, "height": 480, "depth": true,
//                    "filter": "point"}: makes (or finds) a named target; without "width" the
//                    width follows the window's aspect ratio; "3d_low" alone finds one made
//                    elsewhere in the scene
//   mesh             {"generator": ...} (see mesh_generator.hpp) or a resource path of a JSON
//                    file holding such a description
//   layer masks      a number (bits by layer; -1 for all), or a list of layer numbers
//   enumerations     by name ("depth_only", "spot", "cone", "additive") or by number
//   gradient         [[t, r, g, b, a], ...] or a list of colours; float_curve [[t, v], ...]
#include <cstdint>
#include <memory>

#include "platform/render/camera.hpp"
#include "platform/render/float_curve.hpp"
#include "platform/render/gradient.hpp"
#include "platform/render/light.hpp"
#include "platform/render/particle_system.hpp"
#include "platform/render/render_state.hpp"
#include "platform/scene/field_io.hpp"

namespace engine {

class material;
class mesh;
class texture;
class render_texture;

std::uint32_t read_layer_mask(const json& j, const load_context& c);

template <> struct field_io<material*> { static void read(const json& j, material*& v, const load_context& c); };
template <> struct field_io<texture*> { static void read(const json& j, texture*& v, const load_context& c); };
template <> struct field_io<render_texture*> {
  static void read(const json& j, render_texture*& v, const load_context& c);
};
template <> struct field_io<std::shared_ptr<mesh>> {
  static void read(const json& j, std::shared_ptr<mesh>& v, const load_context& c);
};
template <> struct field_io<camera_clear> { static void read(const json& j, camera_clear& v, const load_context& c); };
template <> struct field_io<light_type> { static void read(const json& j, light_type& v, const load_context& c); };
template <> struct field_io<particle_shape> {
  static void read(const json& j, particle_shape& v, const load_context& c);
};
template <> struct field_io<blend_mode> { static void read(const json& j, blend_mode& v, const load_context& c); };
template <> struct field_io<gradient> { static void read(const json& j, gradient& v, const load_context& c); };
template <> struct field_io<float_curve> { static void read(const json& j, float_curve& v, const load_context& c); };

}  // namespace engine
