// The sun's depth picture. Swaying things sway in it too, so their shadows move with them.
precision highp float;

in vec3 a_position;

uniform mat4 u_model;
uniform mat4 u_viewProj;
uniform float u_time;

#include "wind.glsl"

void main() {
  vec4 world = u_model * vec4(a_position, 1.0);
#ifdef SWAY
  world.xyz += Sway(world.xyz, a_position.y, u_time);
#endif
  gl_Position = u_viewProj * world;
}
