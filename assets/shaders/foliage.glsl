// The global look of trees (_Wind 1) and of whatever asks for a tint (_Tint 1): trees darken
// toward their foot by AG_TreesAO, and a noise texture over the world, AG_TintNoiseTexture, tiled
// AG_TintNoiseTile times per hundred units, varies their shade by AG_TintNoiseContrast while
// AG_TintToggle is on, so a wood does not look copied and pasted.

uniform float _Wind;
uniform float _Tint;
uniform float AG_TreesAO;
uniform float AG_TintToggle;
uniform float AG_TintNoiseTile;
uniform float AG_TintNoiseContrast;
uniform sampler2D AG_TintNoiseTexture;

/// The height over which a tree's shade at its foot fades out, in the object's units.
const float kShadedFoot = 2.0;

vec3 Foliage(vec3 color, vec3 world, float height) {
  bool tree = _Wind > 0.5 && _Wind < 1.5;
  if (tree) {
    float shade = 1.0 - clamp(1.0 - height / kShadedFoot, 0.0, 1.0) * 0.35;
    color *= mix(1.0, shade, clamp(AG_TreesAO, 0.0, 1.0));
  }
  if ((tree || _Tint > 0.5) && AG_TintToggle > 0.5) {
    float noise = texture(AG_TintNoiseTexture, world.xz * AG_TintNoiseTile * 0.01).r;
    color *= 1.0 + (noise - 0.5) * 0.4 * AG_TintNoiseContrast;
  }
  return color;
}
