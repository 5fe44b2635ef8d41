// The bowel wall: vertex red, green and blue tint a fleshy texture; vertex alpha is the water
// channel, showing the scrolling water texture and a stronger sheen where it is high.
// Everything but the textures, the tint and the wetness is multiplied out per vertex, fog
// included (light, sheen, haze), and the products interpolated, as vertex lighting does: a
// pixel then interpolates few values and does little, and per-pixel work is what a software
// rasteriser spends most on. The tint stays apart: its edges (blood, burns, folds) are hard from
// one vertex to the next, and multiplied into the light they would shift the shading there.
// A wall with no water on it at all (most of the time) leaves the water out at compile time
// (WET 0, colon_wall_dry.json): such a rasteriser reads the water texture under a branch all
// the same. Without water the two give the same colours.
// The engine puts its scene header (attributes, the draw's uniforms, fog_factor), the WET
// define and light_vertex before this text.
uniform vec4 _MainTex_ST;
uniform vec4 _WaterTex_ST;
uniform float _Shininess;
uniform vec4 _Color;
uniform float _Gloss;
uniform vec3 u_fog_color;
out vec2 v_uv;
out vec3 v_tint;
out vec3 v_lit;   // _Color x diffuse light x fog
#if WET
uniform vec4 _WaterColor;
uniform float _WaterStrength;
out vec2 v_water_uv;
out float v_wet;  // before clamping
out vec3 v_water; // water colour x its light x fog
out vec3 v_sheen; // specular x fog
out vec3 v_haze;  // the fog's share
#else
out vec3 v_rest;  // sheen and haze
#endif
void main() {
  vec4 wp = u_model * vec4(a_position, 1.0);
  vec3 n = normalize(u_normal_matrix * a_normal);
  vec3 diffuse, specular;
  light_vertex(wp.xyz, n, normalize(u_camera_pos - wp.xyz), _Shininess, diffuse, specular);
  float fog = fog_factor(wp.xyz);
  v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
  v_lit = _Color.rgb * diffuse * fog;
  v_tint = a_color.rgb;
#if WET
  v_water_uv = a_uv * _WaterTex_ST.xy + _WaterTex_ST.zw;
  v_wet = a_color.a * _WaterStrength;
  v_water = _WaterColor.rgb * (0.3 * diffuse + vec3(0.04)) * fog;
  v_sheen = specular * fog;
  v_haze = u_fog_color * (1.0 - fog);
#else
  v_rest = specular * _Gloss * fog + u_fog_color * (1.0 - fog);
#endif
  gl_Position = u_view_proj * wp;
}
