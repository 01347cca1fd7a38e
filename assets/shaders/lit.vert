// Meshes lit by the sun and the sky: vertex colour times the material's colour.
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
uniform vec4 _MainTex_ST;

out vec3 v_world;
out vec3 v_normal;
out vec4 v_color;
out vec2 v_uv;
out vec4 v_shadow;
/// Height above the object's origin, in the object's units, for the shade at the foot of trees.
out float v_height;

#include "wind.glsl"

void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
  world.xyz += Sway(world.xyz, a_position.y, u_time);
  v_normal = normalize(u_normalMatrix * a_normal);
  v_world = world.xyz;
  v_height = a_position.y;
  v_color = a_color;
  v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
  // Moving the looked-up point out along the normal keeps lit faces from shadowing themselves.
  v_shadow = u_shadowMatrix * vec4(world.xyz + v_normal * u_shadowBias, 1.0);
  gl_Position = u_viewProj * world;
}
