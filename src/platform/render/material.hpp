#pragma once
// A material: a shader, its render state and its properties by name or id (colours, floats,
// vectors, textures with offset and scale). Renderers share materials; a renderer's
// material() gives it a private copy on first call, as the game expects of a renderer.
//
// Material files live under assets/materials/ ("materials/wall.json"):
//   {"shader": "wall",                    a shader by name, built in or a shader file (see shader.hpp)
//    "blend": "opaque"|"alpha"|"additive", "cull": "back"|"front"|"off",
//    "depth_write": true, "queue": 2000,  optional; the shader's defaults otherwise
//    "_Color": [1, 0.8, 0.8, 1],         colour: [r, g, b(, a)] or "#rrggbb(aa)"
//    "_Emission": 0.2,                    float
//    "_MainTex": "sprites/logo",          texture: a PNG by resource path, or
//    "_WaterTex": {"generator": "caustics", "size": 128, "tiling": [2, 6], "offset": [0, 0],
//                  "filter": "point"|"bilinear", "wrap": "repeat"|"clamp"}
//                  (a procedural texture, see procedural_texture.hpp; {"path": ...} with
//                  tiling/offset for a PNG)}
// The same object may stand inline wherever a component takes a material.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/math.hpp"
#include "platform/render/render_state.hpp"
#include "platform/render/shader.hpp"

namespace engine {

class texture;

class material {
 public:
  // Without a shader: "vertex_lit".
  explicit material(shader* s = nullptr);
  explicit material(const std::string& shader_name);
  material(const material& other);
  material& operator=(const material&) = delete;

  // Loads a material file by resource path; cached for the run. A missing or malformed file
  // is a data error that names the path.
  static material* load(const std::string& path);
  // An inline description; equal descriptions share one material for the run.
  static material* shared_from_json(const nlohmann::json& j, const std::string& where);
  static std::unique_ptr<material> from_json(const nlohmann::json& j, const std::string& where);
  static void clear_cache();
  // The white vertex-lit material of renderers that name none.
  static material* default_material();

  const std::string& name() const { return m_name; }
  void set_name(std::string n) { m_name = std::move(n); }
  engine::shader* get_shader() const { return m_shader; }
  // The program the material is drawn with: its shader, or that shader's untextured variant
  // when the material has no texture of its own.
  engine::shader* drawn_shader() const;
  // Keeps the properties already set and adds the new shader's defaults.
  void set_shader(engine::shader* s);
  render_state& state() { return m_state; }
  const render_state& state() const { return m_state; }

  bool has_property(int id) const;
  bool has_property(const std::string& name) const { return has_property(shader::property_to_id(name)); }

  void set_color(int id, const color& c);
  void set_color(const std::string& name, const color& c) { set_color(shader::property_to_id(name), c); }
  color get_color(int id) const;
  color get_color(const std::string& name) const { return get_color(shader::property_to_id(name)); }
  void set_float(int id, float v);
  void set_float(const std::string& name, float v) { set_float(shader::property_to_id(name), v); }
  float get_float(int id) const;
  float get_float(const std::string& name) const { return get_float(shader::property_to_id(name)); }
  void set_vector(int id, const vec4& v);
  void set_vector(const std::string& name, const vec4& v) { set_vector(shader::property_to_id(name), v); }
  vec4 get_vector(int id) const;
  vec4 get_vector(const std::string& name) const { return get_vector(shader::property_to_id(name)); }
  void set_texture(int id, texture* t);
  void set_texture(const std::string& name, texture* t) { set_texture(shader::property_to_id(name), t); }
  texture* get_texture(int id) const;
  texture* get_texture(const std::string& name) const { return get_texture(shader::property_to_id(name)); }
  void set_texture_offset(int id, const vec2& offset);
  void set_texture_offset(const std::string& name, const vec2& o) { set_texture_offset(shader::property_to_id(name), o); }
  vec2 get_texture_offset(int id) const;
  vec2 get_texture_offset(const std::string& name) const { return get_texture_offset(shader::property_to_id(name)); }
  void set_texture_scale(int id, const vec2& scale);
  void set_texture_scale(const std::string& name, const vec2& s) { set_texture_scale(shader::property_to_id(name), s); }
  vec2 get_texture_scale(int id) const;
  vec2 get_texture_scale(const std::string& name) const { return get_texture_scale(shader::property_to_id(name)); }

  // "_Color" and "_MainTex", the properties the game names most.
  color get_color() const;
  void set_color(const color& c);
  texture* main_texture() const;
  void set_main_texture(texture* t);
  vec2 main_texture_offset() const;
  void set_main_texture_offset(const vec2& o);

  // Sets the uniforms and binds the textures on the current program (the renderer's job).
  void apply(engine::shader& s) const;

 private:
  struct property {
    int id;
    int st_id;  // "<name>_ST" for textures: scale.xy, offset.zw
    property_kind kind;
    vec4 value{0.0f};
    texture* tex = nullptr;
    vec2 scale{1.0f};
    vec2 offset{0.0f};
  };
  const property* find(int id) const;
  property& get_or_add(int id, property_kind kind);
  void add_defaults();

  std::string m_name;
  engine::shader* m_shader = nullptr;
  render_state m_state;
  std::vector<property> m_properties;
};

}  // namespace engine
