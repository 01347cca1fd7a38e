// A particle: its texture, or without one a soft round puff.
precision highp float;

in vec4 v_color;
in vec2 v_uv;
in vec2 v_corner;

uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform float u_hasMainTex;

out vec4 fragColor;

void main() {
  vec4 color = v_color * _Color;
  if (u_hasMainTex > 0.5) {
    color *= texture(_MainTex, v_uv);
  } else {
    float r = length(v_corner * 2.0 - 1.0);
    color.a *= 1.0 - smoothstep(0.35, 1.0, r);
  }
  if (color.a < 0.004) discard;
  fragColor = color;
}
