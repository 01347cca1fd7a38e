// Meshes lit by the sun and the sky: vertex colour times the material's colour. The low-poly
// meshes are flat-shaded, so a face's light is the same at its three corners: everything but the
// shadow and the shade at a tree's foot is worked out here, once a vertex, and the pixels only
// look those up. The parts a draw does not need are left out by the features it is compiled with
// (SWAY, SNOW, TINT, TREE_FOOT, TRANSLUCENT, TEXTURED, DOUBLE_SIDED, SHADOWED).
precision highp float;

in vec3 a_position;
in vec3 a_normal;
in vec4 a_color;
in vec2 a_uv;

uniform mat4 u_model;
/// The inverse transpose of the model matrix, which keeps normals upright on objects scaled
/// unevenly.
uniform mat3 u_normalMatrix;
uniform mat4 u_viewProj;
uniform mat4 u_shadowMatrix;
uniform float u_shadowBias;
uniform float u_time;
uniform vec4 _Color;
uniform vec3 u_sunDir;
uniform vec3 u_sunColor;
uniform vec3 u_sky;
uniform vec3 u_ground;
uniform float u_shadowStrength;
uniform float u_receiveShadows;
uniform vec3 u_cameraPos;
/// 1 for an orthographic camera, which looks along u_cameraForward from everywhere.
uniform float u_orthographic;
uniform vec3 u_cameraForward;

/// The colour in full sun, and how much of it a shadow at full strength takes away.
out vec3 v_lit;
out vec3 v_shade;
out float v_alpha;
#ifdef TEXTURED
uniform vec4 _MainTex_ST;
out vec2 v_uv;
#endif
#ifdef SHADOWED
out vec3 v_shadow;
#endif
#ifdef TREE_FOOT
/// Height above the object's origin, in the object's units, for the shade at the foot of trees.
out float v_height;
#endif

#include "wind.glsl"
#include "snow.glsl"
#include "foliage.glsl"

void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
#ifdef SWAY
  world.xyz += Sway(world.xyz, a_position.y, u_time);
#endif
  vec3 normal = normalize(u_normalMatrix * a_normal);
#ifdef DOUBLE_SIDED
  // A face seen from behind shows its other side; every corner of a flat face agrees on it.
  vec3 toEye = u_orthographic > 0.5 ? -u_cameraForward : u_cameraPos - world.xyz;
  if (dot(normal, toEye) < 0.0) normal = -normal;
#endif
  vec4 base = a_color * _Color;
  vec3 albedo = base.rgb;
#ifdef TINT
  albedo = Tinted(albedo, world.xyz);
#endif
#ifdef SNOW
  albedo = Snowed(albedo, normal);
#endif

  float facing = max(dot(normal, -u_sunDir), 0.0);
  // Sky light from above, bounced ground light from below.
  vec3 ambient = mix(u_ground, u_sky, normal.y * 0.5 + 0.5);
  vec3 open = albedo * ambient;
  vec3 sun = albedo * u_sunColor * facing;
#ifdef TRANSLUCENT
  vec3 through = Translucent(albedo, normal, world.xyz);
  float darkened = clamp(_TransShadow, 0.0, 1.0);
  open += through * (1.0 - darkened);
  sun += through * darkened;
#endif
  v_lit = open + sun;
  v_shade = sun * u_shadowStrength * u_receiveShadows;
  v_alpha = base.a;
#ifdef TEXTURED
  v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
#endif
#ifdef SHADOWED
  // Moving the looked-up point out along the normal keeps lit faces from shadowing themselves.
  vec4 shadow = u_shadowMatrix * vec4(world.xyz + normal * u_shadowBias, 1.0);
  v_shadow = shadow.xyz / shadow.w;
#endif
#ifdef TREE_FOOT
  v_height = a_position.y;
#endif
  gl_Position = u_viewProj * world;
}
