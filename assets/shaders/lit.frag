precision highp float;
precision highp sampler2DShadow;

in vec3 v_world;
in vec3 v_normal;
in vec4 v_color;
in vec2 v_uv;
in vec4 v_shadow;
in float v_height;

uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec3 u_sunDir;
uniform vec3 u_sunColor;
uniform vec3 u_sky;
uniform vec3 u_ground;
uniform sampler2DShadow u_shadowMap;
uniform float u_shadowStrength;
uniform float u_shadowTexel;
uniform float u_receiveShadows;
/// 1 when the material blends, which then keeps its opacity.
uniform float u_blended;

out vec4 fragColor;

#include "snow.glsl"
#include "foliage.glsl"

// How lit the point is by the sun, 0 in full shadow: four lookups, each of which the hardware
// already blends between its neighbours, give soft edges at a small cost.
float Sunlit() {
  vec3 at = v_shadow.xyz / v_shadow.w;
  float spread = u_shadowTexel * 0.75;
  float sum = texture(u_shadowMap, vec3(at.xy + vec2(-spread, -spread), at.z)) +
              texture(u_shadowMap, vec3(at.xy + vec2(spread, -spread), at.z)) +
              texture(u_shadowMap, vec3(at.xy + vec2(-spread, spread), at.z)) +
              texture(u_shadowMap, vec3(at.xy + vec2(spread, spread), at.z));
  // Beyond the map's edge nothing is known to be in shadow.
  bool outside = at.x <= 0.0 || at.x >= 1.0 || at.y <= 0.0 || at.y >= 1.0 || at.z >= 1.0;
  return outside ? 1.0 : sum * 0.25;
}

void main() {
  vec3 normal = normalize(v_normal);
  if (!gl_FrontFacing) normal = -normal;
  vec4 base = v_color * _Color * texture(_MainTex, v_uv);
  vec3 albedo = Snowed(Foliage(base.rgb, v_world, v_height), normal);

  float facing = max(dot(normal, -u_sunDir), 0.0);
  float shade = u_shadowStrength * u_receiveShadows;
  float sunlit = shade > 0.0 ? 1.0 - shade * (1.0 - Sunlit()) : 1.0;
  float light = sunlit * facing;
  // Sky light from above, bounced ground light from below.
  vec3 ambient = mix(u_ground, u_sky, normal.y * 0.5 + 0.5);
  vec3 color = albedo * (ambient + u_sunColor * light) +
               Translucent(albedo, normal, v_world, sunlit);
  fragColor = vec4(color, u_blended > 0.5 ? base.a : 1.0);
}
