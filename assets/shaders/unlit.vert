// Meshes in their own colours, untouched by light: glows, marks and flat backdrops.
precision highp float;

in vec3 a_position;
in vec4 a_color;
in vec2 a_uv;

uniform mat4 u_model;
uniform mat4 u_viewProj;
uniform vec4 _MainTex_ST;

out vec4 v_color;
out vec2 v_uv;

void main() {
  v_color = a_color;
  v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
  gl_Position = u_viewProj * u_model * vec4(a_position, 1.0);
}
