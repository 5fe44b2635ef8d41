#pragma once
// A GPU program by name, with the properties (uniforms) materials set on it. Property names
// are turned into small integer ids once ("_Color", "_MainTex", "_WaterTex") so that the game
// can resolve them at start-up and pass ids around, as it does.
//
// Built in: "vertex_lit" (low-poly vertex lighting: up to four point, spot or directional
// lights, ambient and distance fog; _Color, _MainTex, _Emission; materials without _MainTex
// draw through "vertex_lit_untextured"), "unlit", "additive" (colour (0, 0, 0, 1) adds
// nothing), "particles", "particles_additive", "line", "blit" and "dither" (full-screen
// passes; _ColorDepth levels per channel, _DitherStrength 0..1, _DitherScale pixels per dither
// cell).
//
// Any other name is a shader file, assets/shaders/NAME.json, read when first asked for:
//   {"vertex": "shaders/wall.vert", "fragment": "shaders/wall.frag",   GLSL ES 3.00 bodies
//    "lit": true,                 the scene's lights, ambient colour and fog (default false)
//    "defines": {"WET": 1},       #define lines put before each body
//    "properties": {"_Color": [1, 1, 1, 1], "_Gloss": 0.3,     colour, float,
//                   "_Offset": {"vector": [0, 0, 0, 0]},        vector,
//                   "_MainTex": "texture"}}                     texture (white; "black_texture")
// The vertex body follows the scene header (attribute locations 0-3: a_position, a_normal,
// a_uv, a_color; u_model, u_view_proj, u_normal_matrix, u_camera_pos, fog_factor(p)), the
// defines and, when lit, light_vertex(p, n, view_dir, shininess, diffuse, specular); the
// fragment body follows "precision highp float;", u_fog_color, out vec4 o_color and the
// defines. Its draws are opaque and cull back faces unless its material says otherwise. A
// malformed file, or a body it names that is missing, is a data error naming the file.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/math.hpp"
#include "platform/render/render_state.hpp"

namespace engine {

struct shader_source;
class texture;

enum class property_kind { color, vector, floating, texture };

struct shader_property {
  int id;
  property_kind kind;
  vec4 value;                // colour, vector or float (x)
  bool black_texture = false;  // textures default to white unless this is set
};

class shader {
 public:
  // Uniforms the renderer sets on every draw.
  enum builtin : int {
    u_model, u_view_proj, u_normal_matrix, u_camera_pos, u_fog, u_fog_color, u_ambient,
    u_light_count, u_light_pos, u_light_color, u_light_spot, u_additive, builtin_count
  };

  // nullptr for an unknown name.
  static shader* find(const std::string& name);
  static int property_to_id(const std::string& name);
  static const std::string& property_name(int id);

  const std::string& name() const { return m_name; }
  const render_state& default_state() const { return m_state; }
  bool lit() const { return m_lit; }
  const std::vector<shader_property>& defaults() const { return m_defaults; }
  // The variant that draws a material without a texture of its own (the same colours, cheaper),
  // or nullptr.
  shader* untextured() const;

  // Makes the program current, compiling it first in this context. False when it cannot be built.
  bool use();
  std::uint32_t program() const { return m_program; }
  int location(int property_id);
  int builtin_location(builtin b) const { return m_builtin[b]; }

 private:
  explicit shader(const shader_source& src);
  // From assets/shaders/NAME.json; nullptr when there is no such file.
  static std::unique_ptr<shader> from_file(const std::string& name);
  shader(std::string name, std::string vertex, std::string fragment, bool lit, std::vector<shader_property> defaults);
  bool build();

  std::string m_name;
  std::string m_vertex, m_fragment;  // GLSL
  render_state m_state;
  bool m_lit;
  std::vector<shader_property> m_defaults;
  std::uint32_t m_program = 0;
  std::uint32_t m_generation = 0;
  bool m_failed = false;
  int m_builtin[builtin_count] = {};
  std::vector<int> m_locations;  // by property id; -2 not looked up yet
  shader* m_untextured = nullptr;  // resolved when made
};

}  // namespace engine
