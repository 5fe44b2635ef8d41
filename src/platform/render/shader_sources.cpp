/*
 * Holds the GLSL text of the built-in shaders and a table that gives each a name, a render state
 * and a lit flag. Shared headers are macros, so they can be joined to other literals at compile
 * time; the lit and compose variants are put together as strings at start-up by setting #define
 * switches before a common body. The table keeps bare pointers into those strings, so they must be
 * built before it and never change afterwards. shader::find() reads the table through
 * find_shader_source(), and the three header functions give shader files the same opening text.
 */
#include "platform/render/shader_sources.hpp"

#include <cstring>
#include <string>

namespace engine {
namespace {

// Shared by every scene shader. Attribute locations are fixed so that any mesh fits any shader.
#define SCENE_VERTEX_HEADER                                   \
  "#version 300 es\n"                                         \
  "precision highp float;\n"                                  \
  "layout(location = 0) in vec3 a_position;\n"                \
  "layout(location = 1) in vec3 a_normal;\n"                  \
  "layout(location = 2) in vec2 a_uv;\n"                      \
  "layout(location = 3) in vec4 a_color;\n"                   \
  "uniform mat4 u_model;\n"                                   \
  "uniform mat4 u_view_proj;\n"                               \
  "uniform mat3 u_normal_matrix;\n"                           \
  "uniform vec3 u_camera_pos;\n"                              \
  "uniform vec2 u_fog;\n" /* start, 1 / (end - start); 0 = off */ \
  "float fog_factor(vec3 p) {\n"                              \
  "  if (u_fog.y == 0.0) return 1.0;\n"                       \
  "  return clamp(1.0 - (distance(p, u_camera_pos) - u_fog.x) * u_fog.y, 0.0, 1.0);\n" \
  "}\n"

// A few lights per draw, evaluated per vertex in the low-poly manner.
#define LIGHTING_CHUNK                                                              \
  "#define MAX_LIGHTS 4\n"                                                          \
  "uniform int u_light_count;\n"                                                    \
  "uniform vec4 u_light_pos[MAX_LIGHTS];\n"   /* xyz position (w 1) or direction to the light (w 0) */ \
  "uniform vec4 u_light_color[MAX_LIGHTS];\n" /* rgb colour x intensity, a range */ \
  "uniform vec4 u_light_spot[MAX_LIGHTS];\n"  /* xyz spot axis, w cos(half angle); -2 no spot */ \
  "uniform vec3 u_ambient;\n"                                                       \
  "void light_vertex(vec3 p, vec3 n, vec3 view_dir, float shininess, out vec3 diffuse, out vec3 specular) {\n" \
  "  diffuse = u_ambient;\n"                                                        \
  "  specular = vec3(0.0);\n"                                                       \
  "  for (int i = 0; i < MAX_LIGHTS; ++i) {\n"                                      \
  "    if (i >= u_light_count) break;\n"                                            \
  "    vec3 l = u_light_pos[i].xyz;\n"                                              \
  "    float atten = 1.0;\n"                                                        \
  "    if (u_light_pos[i].w != 0.0) {\n"                                            \
  "      vec3 d = u_light_pos[i].xyz - p;\n"                                        \
  "      float dist2 = dot(d, d);\n"                                                \
  "      float r = u_light_color[i].a;\n"                                           \
  "      l = d * inversesqrt(max(dist2, 1e-6));\n"                                  \
  "      float f = clamp(1.0 - dist2 / (r * r), 0.0, 1.0);\n"                       \
  "      atten = f * f;\n"                                                          \
  "      float c = u_light_spot[i].w;\n"                                            \
  "      if (c > -1.5) atten *= smoothstep(c, mix(c, 1.0, 0.25), dot(-l, u_light_spot[i].xyz));\n" \
  "    }\n"                                                                         \
  "    float ndl = dot(n, l);\n"                                                    \
  "    vec3 lc = u_light_color[i].rgb * atten;\n"                                   \
  "    diffuse += lc * max(ndl, 0.0);\n"                                            \
  "    if (shininess > 0.0 && ndl > 0.0)\n"                                         \
  "      specular += lc * pow(max(dot(n, normalize(l + view_dir)), 0.0), shininess);\n" \
  "  }\n"                                                                           \
  "}\n"

// #version must be the very first line of a shader, so this goes before any defines. It already
// declares o_color and u_fog_color; a body that follows it must not declare them again.
#define FRAGMENT_HEADER    \
  "#version 300 es\n"      \
  "precision highp float;\n" \
  "uniform vec3 u_fog_color;\n" \
  "out vec4 o_color;\n"

// A material with no texture of its own draws the untextured variant (TEXTURED 0): a software
// rasteriser would otherwise filter the 1x1 white texture for every pixel. White reads as
// exactly 1, so both draw the same colours.
const char* lit_vs_body = R"(
#if TEXTURED
uniform vec4 _MainTex_ST;
out vec2 v_uv;
#endif
out vec4 v_color;
out vec3 v_diffuse;
out float v_fog;
void main() {
  vec4 wp = u_model * vec4(a_position, 1.0);
  vec3 n = normalize(u_normal_matrix * a_normal);
  vec3 specular;
  light_vertex(wp.xyz, n, normalize(u_camera_pos - wp.xyz), 0.0, v_diffuse, specular);
#if TEXTURED
  v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
#endif
  v_color = a_color;
  v_fog = fog_factor(wp.xyz);
  gl_Position = u_view_proj * wp;
}
)";

const char* lit_fs_body = R"(
uniform vec4 _Color;
uniform float _Emission;
#if TEXTURED
uniform sampler2D _MainTex;
in vec2 v_uv;
#endif
in vec4 v_color;
in vec3 v_diffuse;
in float v_fog;
void main() {
#if TEXTURED
  vec4 c = texture(_MainTex, v_uv) * _Color * v_color;
#else
  vec4 c = _Color * v_color;
#endif
  vec3 rgb = c.rgb * (v_diffuse + vec3(_Emission));
  o_color = vec4(mix(u_fog_color, rgb, v_fog), c.a);
}
)";
// The define comes after the header, which holds #version, and before the body, which tests it.
// The lighting code sits between them because the body calls light_vertex(). The body passes
// shininess 0, so the specular result stays zero and is not used.
std::string lit_vs(int textured) {
  return SCENE_VERTEX_HEADER "#define TEXTURED " + std::to_string(textured) + "\n" LIGHTING_CHUNK + lit_vs_body;
}
std::string lit_fs(int textured) { return FRAGMENT_HEADER "#define TEXTURED " + std::to_string(textured) + "\n" + lit_fs_body; }
// Indexed by TEXTURED.
const std::string lit_vs_variants[2] = {lit_vs(0), lit_vs(1)};
// The shader table points into these strings, so they are defined ahead of it: statics in one file
// are initialised in the order they appear.
const std::string lit_fs_variants[2] = {lit_fs(0), lit_fs(1)};

// Serves the unlit, additive, particles, particles_additive and line shaders, which differ only in
// their render state and in the u_additive value they are drawn with. _MainTex_ST scales by xy and
// then shifts by zw: with (2, 2, 0.5, 0) the coordinate (0.25, 0.5) becomes (1, 1).
const char* unlit_vs = SCENE_VERTEX_HEADER R"(
uniform vec4 _MainTex_ST;
out vec2 v_uv;
out vec4 v_color;
out float v_fog;
void main() {
  vec4 wp = u_model * vec4(a_position, 1.0);
  v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
  v_color = a_color;
  v_fog = fog_factor(wp.xyz);
  gl_Position = u_view_proj * wp;
}
)";

// Opaque and alpha draws fade into the fog colour; additive ones fade to nothing.
const char* unlit_fs = FRAGMENT_HEADER R"(
uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform float u_additive;
in vec2 v_uv;
in vec4 v_color;
in float v_fog;
void main() {
  vec4 c = texture(_MainTex, v_uv) * _Color * v_color;
  if (u_additive > 0.5)
    c.a *= v_fog;
  else
    c.rgb = mix(u_fog_color, c.rgb, v_fog);
  o_color = c;
}
)";

// One triangle covering the target; no vertex buffer needed.
const char* fullscreen_vs = R"(#version 300 es
precision highp float;
out vec2 v_uv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  v_uv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Works with the vertex shader above, whose vertex ids 0, 1 and 2 give v_uv (0, 0), (2, 0) and (0,
// 2), and clip positions (-1, -1), (3, -1) and (-1, 3). The part inside the window sees v_uv run
// from 0 to 1. A draw therefore needs exactly three vertices.
const char* blit_fs = R"(#version 300 es
precision highp float;
uniform sampler2D _MainTex;
uniform vec4 _Color;
in vec2 v_uv;
out vec4 o_color;
void main() { o_color = texture(_MainTex, v_uv) * _Color; }
)";

// Ordered 4x4 Bayer dither down to _ColorDepth levels per channel (32: the 15-bit look).
const char* dither_fs = R"(#version 300 es
precision highp float;
uniform sampler2D _MainTex;
uniform float _ColorDepth;
uniform float _DitherStrength;
uniform float _DitherScale;
in vec2 v_uv;
out vec4 o_color;
const float bayer[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0,
                                  3.0, 11.0, 1.0, 9.0, 15.0, 7.0, 13.0, 5.0);
void main() {
  vec3 c = texture(_MainTex, v_uv).rgb;
  ivec2 p = ivec2(gl_FragCoord.xy / max(_DitherScale, 1.0)) & 3;
  float threshold = (bayer[p.y * 4 + p.x] + 0.5) / 16.0;
  float levels = max(_ColorDepth - 1.0, 1.0);
  vec3 q = floor(c * levels + mix(0.5, threshold, clamp(_DitherStrength, 0.0, 1.0))) / levels;
  o_color = vec4(clamp(q, 0.0, 1.0), 1.0);
}
)";

// The window's picture in one opaque pass: the base layer (the 3D view, dithered here when its
// camera's dither was folded in, on the base layer's own pixel grid) with LAYERS - 1
// premultiplied layers over it (the interface), each point-sampled as a quad stretched over the
// window would be.
// The layer count and the dither are compiled in: a software rasteriser runs both sides of a
// branch on a uniform, texture reads and all. Drawn as rectangles of the window given in
// clip space, so that each part of the window takes only the layers that cover it.
const char* compose_vs = R"(#version 300 es
layout(location = 0) in vec2 a_position;
out vec2 v_uv;
void main() {
  v_uv = a_position * 0.5 + 0.5;
  gl_Position = vec4(a_position, 0.0, 1.0);
}
)";

// The order matters: dithering touches the base layer only, then come layers 1 to 3, and the veil
// covers them all. At grid cell (2, 1), x ^ y is 3 and the bits give 8 + 4 + 2 = 14, so the
// default threshold is 0.906; a colour of 0.5 becomes floor(15.5 + 0.906) = 16, or 16/31. At cell
// (0, 0) the threshold is 0.031 and the same colour becomes 15/31. In over(), a layer of (0.5, 0,
// 0, 0.5) on white gives (1, 0.5, 0.5).
const char* compose_fs_body = R"(
precision highp float;
uniform sampler2D _MainTex;
#if LAYERS > 1
uniform sampler2D _Layer1;
#endif
#if LAYERS > 2
uniform sampler2D _Layer2;
#endif
#if LAYERS > 3
uniform sampler2D _Layer3;
#endif
// The dither's constants, worked out once a frame: xy the base layer's size, zw 1 / the
// dither's scale; the threshold's scale and offset (strength folded in); the colour levels and
// their inverse. Divisions cost a software rasteriser dearly per pixel.
uniform vec4 _DitherGrid;
uniform vec4 _DitherLevels;
#if VEIL
// A uniform colour over the whole window, premultiplied (a fade the interface left out of its
// picture). Compiled in only for the frames that have one: it costs every pixel.
uniform vec4 _Veil;
#endif
in vec2 v_uv;  // where in the window, 0 to 1: every layer is stretched over all of it
out vec4 o_color;
vec3 over(vec3 below, vec4 layer) { return layer.rgb + (1.0 - layer.a) * below; }
void main() {
  vec3 c = texture(_MainTex, v_uv).rgb;
#if DITHER
  // The base texel's centre, on the dither's grid; the 4x4 Bayer matrix from the bits of x ^ y
  // and y.
  ivec2 p = ivec2((floor(v_uv * _DitherGrid.xy) + 0.5) * _DitherGrid.zw) & 3;
  int e = p.x ^ p.y;
  float threshold = float(((e & 1) << 3) | ((p.y & 1) << 2) | (e & 2) | (p.y >> 1)) * _DitherLevels.x + _DitherLevels.y;
  // Within 0 to 1: the colour is, and the threshold stays below one level.
  c = floor(c * _DitherLevels.z + threshold) * _DitherLevels.w;
#endif
#if LAYERS > 1
  c = over(c, texture(_Layer1, v_uv));
#endif
#if LAYERS > 2
  c = over(c, texture(_Layer2, v_uv));
#endif
#if LAYERS > 3
  c = over(c, texture(_Layer3, v_uv));
#endif
#if VEIL
  c = over(c, _Veil);
#endif
  o_color = vec4(c, 1.0);
}
)";
std::string compose_fs(int variant) {
  // The low two bits hold the layer count less one, the next bit the dither and the top bit the
  // veil. Variant 13 is two layers with both: 13 % 4 + 1 = 2, 13 / 4 % 2 = 1 and 13 / 8 = 1.
  const int layers = variant % 4 + 1, dither = variant / 4 % 2, veil = variant / 8;
  // The body starts with a line break, which ends the VEIL define.
  return "#version 300 es\n#define LAYERS " + std::to_string(layers) + "\n#define DITHER " + std::to_string(dither) +
         "\n#define VEIL " + std::to_string(veil) + compose_fs_body;
}
// Must split the number the same way as compose_fs(), or a name would lead to the wrong source:
// variant 6 is compose_3_dither in both. The "compose_" start is also what defaults_for() in
// shader.cpp looks for when it picks the default properties.
std::string compose_name(int variant) {
  return "compose_" + std::to_string(variant % 4 + 1) + (variant / 4 % 2 ? "_dither" : "") + (variant / 8 ? "_veil" : "");
}
// By layer count - 1, then dither, then veil: compose_1 .. compose_4, compose_1_dither ..,
// compose_1_veil .., compose_1_dither_veil ..
const struct compose_variants {
  // Four layer counts, dither on or off and veil on or off make 16. The shader table holds
  // pointers into these strings, so the object has to stay in place and unchanged for the whole
  // run.
  std::string names[16], sources[16];
  compose_variants() {
    for (int v = 0; v < 16; ++v) {
      names[v] = compose_name(v);
      sources[v] = compose_fs(v);
    }
  }
} k_compose;

// The values are blend, cull, depth write, depth test and queue, in the order render_state
// declares them.
constexpr render_state opaque{blend_mode::opaque, cull_mode::back, true, true, render_state::queue_opaque};
// Tested against depth, so solid things in front still hide it, but not written, so one
// see-through surface does not cut out another drawn after it. Both faces show because culling is
// off.
constexpr render_state transparent_alpha{blend_mode::alpha, cull_mode::off, false, true, render_state::queue_transparent};
constexpr render_state transparent_add{blend_mode::additive, cull_mode::off, false, true, render_state::queue_transparent};
// Full-screen passes neither test nor write depth, so whatever the depth buffer holds cannot hide
// them, and with culling off the winding of their triangles does not matter.
constexpr render_state fullscreen{blend_mode::opaque, cull_mode::off, false, false, render_state::queue_opaque};

// The lit variants are picked by index: 1 has the texture code, 0 does not, and both stages of a
// row must use the same index. Only vertex_lit names an untextured variant, and that name must
// itself be a row here for shader::find() to resolve it. A new compose variant needs a row of its
// own as well as a place in k_compose.
const shader_source sources[] = {
    {"vertex_lit", lit_vs_variants[1].c_str(), lit_fs_variants[1].c_str(), opaque, true, "vertex_lit_untextured"},
    {"vertex_lit_untextured", lit_vs_variants[0].c_str(), lit_fs_variants[0].c_str(), opaque, true},
    {"unlit", unlit_vs, unlit_fs, opaque, false},
    {"additive", unlit_vs, unlit_fs, transparent_add, false},
    {"particles", unlit_vs, unlit_fs, transparent_alpha, false},
    {"particles_additive", unlit_vs, unlit_fs, transparent_add, false},
    {"line", unlit_vs, unlit_fs, transparent_alpha, false},
    {"blit", fullscreen_vs, blit_fs, fullscreen, false},
    {"dither", fullscreen_vs, dither_fs, fullscreen, false},
    {k_compose.names[0].c_str(), compose_vs, k_compose.sources[0].c_str(), fullscreen, false},
    {k_compose.names[1].c_str(), compose_vs, k_compose.sources[1].c_str(), fullscreen, false},
    {k_compose.names[2].c_str(), compose_vs, k_compose.sources[2].c_str(), fullscreen, false},
    {k_compose.names[3].c_str(), compose_vs, k_compose.sources[3].c_str(), fullscreen, false},
    {k_compose.names[4].c_str(), compose_vs, k_compose.sources[4].c_str(), fullscreen, false},
    {k_compose.names[5].c_str(), compose_vs, k_compose.sources[5].c_str(), fullscreen, false},
    {k_compose.names[6].c_str(), compose_vs, k_compose.sources[6].c_str(), fullscreen, false},
    {k_compose.names[7].c_str(), compose_vs, k_compose.sources[7].c_str(), fullscreen, false},
    {k_compose.names[8].c_str(), compose_vs, k_compose.sources[8].c_str(), fullscreen, false},
    {k_compose.names[9].c_str(), compose_vs, k_compose.sources[9].c_str(), fullscreen, false},
    {k_compose.names[10].c_str(), compose_vs, k_compose.sources[10].c_str(), fullscreen, false},
    {k_compose.names[11].c_str(), compose_vs, k_compose.sources[11].c_str(), fullscreen, false},
    {k_compose.names[12].c_str(), compose_vs, k_compose.sources[12].c_str(), fullscreen, false},
    {k_compose.names[13].c_str(), compose_vs, k_compose.sources[13].c_str(), fullscreen, false},
    {k_compose.names[14].c_str(), compose_vs, k_compose.sources[14].c_str(), fullscreen, false},
    {k_compose.names[15].c_str(), compose_vs, k_compose.sources[15].c_str(), fullscreen, false},
};

}  // namespace

// Includes fog_factor(), which reads u_fog as the start and 1 / (end - start). Fog from 2 to 14 is
// (2, 1/12), so a point 8 units away gets 1 - 6/12 = 0.5. A y of 0 turns fog off.
const char* scene_vertex_header() { return SCENE_VERTEX_HEADER; }
// A point light fades as (1 - d² / r²)²: at distance 5 with range 10 that is 0.75² = 0.5625, and
// it reaches 0 at the range. A spot fades in from the cone's edge: with a cosine of 0.5 it is full
// from 0.625 up. The -2 that means no spot cannot clash with a real cosine, which never goes below
// -1. Directional lights skip all this, and their direction is used as given, so it should have
// length 1.
const char* lighting_chunk() { return LIGHTING_CHUNK; }
const char* fragment_header() { return FRAGMENT_HEADER; }

// Compares whole names, case included. The result points into the static table, so the caller does
// not own it, and nullptr is what sends shader::find() on to the shader files.
const shader_source* find_shader_source(const std::string& name) {
  for (const auto& s : sources)
    if (name == s.name) return &s;
  return nullptr;
}

}  // namespace engine
