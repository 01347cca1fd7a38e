// Lines, trails, sprites and particles: corners built in world space every frame.
precision highp float;

in vec3 a_position;
in vec4 a_color;
in vec2 a_uv;

uniform mat4 u_viewProj;
uniform vec4 _MainTex_ST;

out vec4 v_color;
out vec2 v_uv;
out vec2 v_corner;

void main() {
  v_color = a_color;
  v_corner = a_uv;
  v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
  gl_Position = u_viewProj * vec4(a_position, 1.0);
}
