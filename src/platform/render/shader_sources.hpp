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

}  // namespace engine
