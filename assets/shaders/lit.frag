precision highp float;
precision highp sampler2DShadow;

in vec3 v_world;
in vec3 v_normal;
in vec4 v_color;
in vec2 v_uv;
in vec4 v_shadow;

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

out vec4 fragColor;

#include "snow.glsl"

// How lit the point is by the sun, 0 in full shadow: a filtered 4x4 grid of lookups, each of
// which the hardware already blends, gives soft edges.
float Sunlit(vec3 normal) {
  vec3 at = v_shadow.xyz / v_shadow.w;
  if (u_shadowStrength <= 0.0 || u_receiveShadows < 0.5 || at.x <= 0.0 || at.x >= 1.0 ||
      at.y <= 0.0 || at.y >= 1.0 || at.z >= 1.0) {
    return 1.0;
  }
  float sum = 0.0;
  for (float x = -1.5; x <= 1.5; x += 1.0) {
    for (float y = -1.5; y <= 1.5; y += 1.0) {
      sum += texture(u_shadowMap, vec3(at.xy + vec2(x, y) * u_shadowTexel * 1.2, at.z));
    }
  }
  return sum / 16.0;
}

void main() {
  vec3 normal = normalize(v_normal);
  if (!gl_FrontFacing) normal = -normal;
  vec4 base = v_color * _Color * texture(_MainTex, v_uv);
  vec3 albedo = Snowed(base.rgb, normal);

  float facing = max(dot(normal, -u_sunDir), 0.0);
  float light = mix(1.0, 1.0 - u_shadowStrength, 1.0 - Sunlit(normal)) * facing;
  // Sky light from above, bounced ground light from below.
  vec3 ambient = mix(u_ground, u_sky, normal.y * 0.5 + 0.5);
  vec3 color = albedo * (ambient + u_sunColor * light);
#ifdef TRANSPARENT
  fragColor = vec4(color, base.a);
#else
  fragColor = vec4(color, 1.0);
#endif
}
