/*
 * Turns the JSON values of scene and template files into the renderer's field types, checking the
 * shape of each value and reporting a bad one through the load context. Materials, meshes and
 * generated textures are resolved on the spot. Textures given by name and render targets given as
 * a plain string are looked up in a deferred step instead, so those fields stay null until it
 * runs. Enumerations share one helper that takes a number or a name, and gradients and curves both
 * spread keys without a position evenly over 0 to 1.
 */
#include "platform/render/render_fields.hpp"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/display/display.hpp"
#include "platform/io/resources.hpp"
#include "platform/render/material.hpp"
#include "platform/render/mesh.hpp"
#include "platform/render/mesh_generator.hpp"
#include "platform/render/procedural_texture.hpp"
#include "platform/render/render_texture.hpp"
#include "platform/render/texture.hpp"
#include "platform/scene/data_error.hpp"

namespace engine {
namespace {

// Describes the place in the scene that holds a value, as the label for inline materials,
// generated textures and inline meshes, which have no path of their own to name in a message.
std::string where(const load_context& c) {
  return (c.file.empty() ? std::string("<code>") : c.file) + ": object \"" + c.object_path + "\", member \"" + c.member + "\"";
}

// The position of a name in the array is the enumerator's value, so each caller's list must keep
// the order of its enum: "depth_only", at index 1 of the camera_clear names, gives the same value
// as the number 1. A string that matches no name, or a value of another kind, fails with the whole
// list in the message.
template <class E, std::size_t N>
void read_enum(const json& j, E& v, const load_context& c, const char* const (&names)[N]) {
  if (j.is_number_integer()) {
    int i = j.get<int>();
    if (i < 0 || i >= static_cast<int>(N)) c.fail("value out of range");
    v = static_cast<E>(i);
    return;
  }
  if (j.is_string()) {
    for (std::size_t i = 0; i < N; ++i)
      if (j.get<std::string>() == names[i]) {
        v = static_cast<E>(i);
        return;
      }
  }
  std::string list;
  for (std::size_t i = 0; i < N; ++i) list += (i ? ", \"" : "\"") + std::string(names[i]) + "\"";
  c.fail("expected one of " + list);
}

}  // namespace

// Loads by path fail with the asset's own message; say where the scene asked for it too.
template <class F> auto with_context(const load_context& c, F&& load) {
  try {
    return load();
  } catch (const data_error& e) {
    const std::string what = e.what();
    // A message that already names the scene file is passed on unchanged, so the place isn't
    // wrapped around it twice.
    if (!c.file.empty() && what.find(c.file) != std::string::npos) throw;
    c.fail(what);
  }
}

// Builds one bit per layer: the list [0, 3] gives 1 | 8 = 9, and an empty list gives 0, which
// selects no layer. The number is read as 64 bits wide so that both -1 and the full 4294967295 can
// be told apart from values out of range.
std::uint32_t read_layer_mask(const json& j, const load_context& c) {
  if (j.is_number_integer()) {
    long long v = j.get<long long>();
    if (v == -1) return 0xffffffffu;
    if (v < 0 || v > 0xffffffffLL) c.fail("a layer mask is 0..4294967295 or -1");
    return static_cast<std::uint32_t>(v);
  }
  if (j.is_array()) {
    std::uint32_t m = 0;
    for (auto& l : j) {
      if (!l.is_number_integer() || l.get<int>() < 0 || l.get<int>() > 31) c.fail("layers are 0..31");
      m |= 1u << l.get<int>();
    }
    return m;
  }
  c.fail("expected a layer mask (number) or a list of layers");
}

void field_io<material*>::read(const json& j, material*& v, const load_context& c) {
  if (j.is_null()) {
    v = nullptr;
  } else if (j.is_string()) {
    v = with_context(c, [&] { return material::load(j.get<std::string>()); });
  } else if (j.is_object()) {
    v = with_context(c, [&] { return material::shared_from_json(j, where(c)); });
  } else {
    c.fail("expected a material path or an inline material");
  }
}

void field_io<texture*>::read(const json& j, texture*& v, const load_context& c) {
  v = nullptr;
  if (j.is_null()) return;
  if (j.is_object() && j.contains("generator")) {
    v = procedural_texture::get(j, where(c));
    return;
  }
  std::string name;
  // Set for the object form, which must name a render target; a plain string may also be a texture
  // file.
  bool target_only = false;
  if (j.is_string()) {
    name = j.get<std::string>();
  } else if (j.is_object() && j.contains("render_texture") && j["render_texture"].is_string()) {
    name = j["render_texture"].get<std::string>();
    target_only = true;
  } else {
    c.fail("expected a texture path, a render target name or a generated texture");
  }
  // Targets are made by cameras that may come later in the file.
  texture** target = &v;
  // The lambda runs after this reader has returned, so it holds copies of the context and the
  // name, but only the address of the field: the object that owns the field must not move or die
  // before then.
  c.defer([c, name, target, target_only] {
    // Render targets are tried first, so a target hides a texture file of the same name.
    if (auto* rt = render_texture::named(name)) {
      *target = rt;
      return;
    }
    if (target_only) c.fail("no render target named \"" + name + "\"");
    *target = with_context(c, [&] { return texture::load(name); });
  });
}

void field_io<render_texture*>::read(const json& j, render_texture*& v, const load_context& c) {
  v = nullptr;
  if (j.is_null()) return;
  if (j.is_string()) {
    std::string name = j.get<std::string>();
    render_texture** target = &v;
    c.defer([c, name, target] {
      *target = render_texture::named(name);
      if (!*target) c.fail("no render target named \"" + name + "\"");
    });
    return;
  }
  if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) c.fail("a render target needs a \"name\"");
  const std::string name = j["name"].get<std::string>();
  // The first definition of a name wins: when the target exists already, the size, depth and
  // filter given here are neither applied nor checked.
  if (auto* existing = render_texture::named(name)) {
    v = existing;
    return;
  }
  // Reads an optional size in pixels from 1 to 8192; a missing key gives the fallback.
  auto integer = [&](const char* key, int fallback) {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_number_integer() || j[key].get<int>() <= 0 || j[key].get<int>() > 8192)
      c.fail(std::string("\"") + key + "\" must be a whole number of pixels");
    return j[key].get<int>();
  };
  const int height = integer("height", 480);
  int width = 0;
  if (j.contains("width")) {
    width = integer("width", 0);
  } else {
    // Without a width the target takes the window's shape: a 1280 by 720 window and a height of
    // 480 give 853.3, rounded to 853. The lower bounds of 1 prevent a division by zero and a
    // target with no width.
    const int ww = std::max(display::screen_width(), 1), wh = std::max(display::screen_height(), 1);
    width = static_cast<int>(std::nearbyint(static_cast<float>(ww) / static_cast<float>(wh) * static_cast<float>(height)));
    width = std::max(width, 1);
  }
  bool depth = true;
  if (j.contains("depth")) {
    if (!j["depth"].is_boolean()) c.fail("\"depth\" must be true or false");
    depth = j["depth"].get<bool>();
  }
  v = render_texture::named(name, width, height, depth);
  if (j.contains("filter")) {
    std::string f = j["filter"].is_string() ? j["filter"].get<std::string>() : "";
    if (f == "point") v->set_filter(filter_mode::point);
    else if (f == "bilinear") v->set_filter(filter_mode::bilinear);
    else c.fail("\"filter\" must be \"point\" or \"bilinear\"");
  }
}

void field_io<std::shared_ptr<mesh>>::read(const json& j, std::shared_ptr<mesh>& v, const load_context& c) {
  if (j.is_null()) {
    v.reset();
    return;
  }
  if (j.is_object()) {
    v = mesh_generator::shared(j, where(c));
    return;
  }
  if (!j.is_string()) c.fail("expected a mesh description {\"generator\": ...} or its resource path");
  const std::string path = j.get<std::string>();
  // Keeps two failures apart: a file that can't be read as a description throws and is reported
  // with its own message, while an empty result means there is no such file.
  std::optional<json> desc;
  try {
    desc = resources::load_json(path);
  } catch (const data_error& e) {
    c.fail(std::string("mesh: ") + e.what());
  }
  if (!desc) c.fail("mesh \"" + path + "\" not found (" + path + ".json)");
  v = mesh_generator::shared(*desc, path);
}

void field_io<camera_clear>::read(const json& j, camera_clear& v, const load_context& c) {
  static const char* const names[] = {"solid_color", "depth_only", "nothing"};
  read_enum(j, v, c, names);
}
void field_io<light_type>::read(const json& j, light_type& v, const load_context& c) {
  static const char* const names[] = {"directional", "point", "spot"};
  read_enum(j, v, c, names);
}
void field_io<particle_shape>::read(const json& j, particle_shape& v, const load_context& c) {
  static const char* const names[] = {"point", "sphere", "hemisphere", "cone"};
  read_enum(j, v, c, names);
}
void field_io<blend_mode>::read(const json& j, blend_mode& v, const load_context& c) {
  static const char* const names[] = {"opaque", "alpha", "additive"};
  read_enum(j, v, c, names);
}

void field_io<gradient>::read(const json& j, gradient& v, const load_context& c) {
  if (!j.is_array() || j.empty()) c.fail("expected [[t, r, g, b, a], ...] or a list of colours");
  std::vector<std::pair<float, color>> keys;
  // The list counts as keyed only if every entry is an array of five; a single entry of another
  // shape makes all of them be read as plain colours, placed by index.
  const bool keyed = std::all_of(j.begin(), j.end(), [](const json& e) { return e.is_array() && e.size() == 5; });
  for (std::size_t i = 0; i < j.size(); ++i) {
    color col;
    // Three plain colours land at 0, 0.5 and 1. A single one is put at 0, as the division would
    // otherwise be 0 by 0.
    float t = j.size() == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(j.size() - 1);
    if (keyed) {
      if (!j[i][0].is_number()) c.fail("expected [t, r, g, b, a]");
      t = j[i][0].get<float>();
      field_io<color>::read(json::array({j[i][1], j[i][2], j[i][3], j[i][4]}), col, c);
    } else {
      field_io<color>::read(j[i], col, c);
    }
    keys.push_back({t, col});
  }
  v = gradient(std::move(keys));
}

void field_io<float_curve>::read(const json& j, float_curve& v, const load_context& c) {
  if (!j.is_array() || j.empty()) c.fail("expected [[t, value], ...] or a list of numbers");
  std::vector<std::pair<float, float>> keys;
  for (std::size_t i = 0; i < j.size(); ++i) {
    // Unlike gradients, the two forms may be mixed, because each entry is judged alone. A bare
    // number takes its position from its index in the whole list: [0, [0.2, 1], 0] gives keys at
    // 0, 0.2 and 1.
    if (j[i].is_number()) {
      keys.push_back({j.size() == 1 ? 0.0f : static_cast<float>(i) / static_cast<float>(j.size() - 1), j[i].get<float>()});
    } else if (j[i].is_array() && j[i].size() == 2 && j[i][0].is_number() && j[i][1].is_number()) {
      keys.push_back({j[i][0].get<float>(), j[i][1].get<float>()});
    } else {
      c.fail("expected numbers or [t, value] pairs");
    }
  }
  v = float_curve(std::move(keys));
}

}  // namespace engine
