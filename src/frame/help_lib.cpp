/*
 * Resolves the two material property names to integer handles once, during static initialisation.
 */
#include "frame/help_lib.hpp"

#include "platform/render/shader.hpp"

namespace pellimor {
const int help_lib::s_shader_color_prop = engine::shader::property_to_id("_Color");
const int help_lib::s_shader_maintex_prop = engine::shader::property_to_id("_MainTex");

}  // namespace pellimor
