// The bowel wall's pixels (see colon_wall.vert); after the engine's fragment header and the WET
// define.
uniform sampler2D _MainTex;
in vec2 v_uv;
in vec3 v_tint;
in vec3 v_lit;
#if WET
uniform sampler2D _WaterTex;
uniform float _Gloss;
uniform float _WetGloss;
in vec2 v_water_uv;
in float v_wet;
in vec3 v_water;
in vec3 v_sheen;
in vec3 v_haze;
#else
in vec3 v_rest;
#endif
void main() {
  vec3 flesh = texture(_MainTex, v_uv).rgb * v_tint;
#if WET
  float wet = clamp(v_wet, 0.0, 1.0);
  vec3 rgb = flesh * v_lit * (1.0 - 0.25 * wet);
  // Most of the wall is dry most of the time: the water is read only where it shows.
  if (wet > 0.0) rgb += texture(_WaterTex, v_water_uv).rgb * v_water * wet;
  rgb += v_sheen * (_Gloss + _WetGloss * wet) + v_haze;
#else
  vec3 rgb = flesh * v_lit + v_rest;
#endif
  o_color = vec4(rgb, 1.0);
}
