precision highp float;
precision highp sampler2DShadow;

in vec3 v_lit;
in vec3 v_shade;
in float v_alpha;
#ifdef TEXTURED
in vec2 v_uv;
uniform sampler2D _MainTex;
#endif
#ifdef SHADOWED
in vec3 v_shadow;
uniform sampler2DShadow u_shadowMap;
uniform float u_shadowTexel;
#endif
#ifdef TREE_FOOT
in float v_height;
uniform float AG_TreesAO;
#endif
/// 1 when the material blends, which then keeps its opacity.
uniform float u_blended;

out vec4 fragColor;

#ifdef SHADOWED
// How lit the point is by the sun, 0 in full shadow: four lookups, each of which the hardware
// already blends between its neighbours, give soft edges at a small cost.
float Sunlit() {
  vec3 at = v_shadow;
  float spread = u_shadowTexel * 0.75;
  float sum = texture(u_shadowMap, vec3(at.xy + vec2(-spread, -spread), at.z)) +
              texture(u_shadowMap, vec3(at.xy + vec2(spread, -spread), at.z)) +
              texture(u_shadowMap, vec3(at.xy + vec2(-spread, spread), at.z)) +
              texture(u_shadowMap, vec3(at.xy + vec2(spread, spread), at.z));
  // Beyond the map's edge nothing is known to be in shadow.
  bool outside = at.x <= 0.0 || at.x >= 1.0 || at.y <= 0.0 || at.y >= 1.0 || at.z >= 1.0;
  return outside ? 1.0 : sum * 0.25;
}
#endif

#ifdef TREE_FOOT
/// The height over which a tree's shade at its foot fades out, in the object's units.
const float kShadedFoot = 2.0;

/// Trees darken toward their foot by AG_TreesAO.
float FootShade() {
  float shade = 1.0 - clamp(1.0 - v_height / kShadedFoot, 0.0, 1.0) * 0.35;
  return mix(1.0, shade, clamp(AG_TreesAO, 0.0, 1.0));
}
#endif

void main() {
  vec3 color = v_lit;
  float alpha = v_alpha;
#ifdef SHADOWED
  color -= v_shade * (1.0 - Sunlit());
#endif
#ifdef TREE_FOOT
  color *= FootShade();
#endif
#ifdef TEXTURED
  vec4 texel = texture(_MainTex, v_uv);
  color *= texel.rgb;
  alpha *= texel.a;
#endif
  fragColor = vec4(color, u_blended > 0.5 ? alpha : 1.0);
}
