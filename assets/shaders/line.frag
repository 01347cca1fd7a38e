// A ribbon: its texture runs along it, so moving the texture's offset makes dashes crawl. The
// edges across it are softened, which keeps a wide line smooth where it bends.
precision highp float;

in vec4 v_color;
in vec2 v_uv;
in vec2 v_corner;

uniform vec4 _Color;
uniform sampler2D _MainTex;

out vec4 fragColor;

void main() {
  vec4 color = v_color * _Color * texture(_MainTex, v_uv);
  float across = abs(v_corner.y * 2.0 - 1.0);
  color.a *= 1.0 - smoothstep(0.8, 1.0, across);
  fragColor = color;
}
