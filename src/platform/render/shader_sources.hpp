#pragma once
// The built-in shaders in GLSL ES 3.00.
#include <string>

#include "platform/render/render_state.hpp"

namespace engine {

struct shader_source {
  const char* name;
  const char* vertex;
  const char* fragment;
  render_state state;
  bool lit;  // takes the scene's lights, ambient colour and fog
  // The variant drawn for a material without a texture of its own, the same colours cheaper;
  // nullptr when there is none.
  const char* untextured = nullptr;
};

// nullptr when no built-in shader has that name.
const shader_source* find_shader_source(const std::string& name);

// What a shader file's GLSL is put after (see shader.hpp): the header of every scene vertex
// program (the attribute locations, the draw's uniforms, fog_factor), the lights of a lit one
// (light_vertex) and the header of every fragment program (u_fog_color, o_color).
const char* scene_vertex_header();
const char* lighting_chunk();
const char* fragment_header();

}  // namespace engine
