precision highp float;

in vec4 v_color;
in vec2 v_uv;

uniform vec4 _Color;
uniform sampler2D _MainTex;

out vec4 fragColor;

void main() { fragColor = v_color * _Color * texture(_MainTex, v_uv); }
