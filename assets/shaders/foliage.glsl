// The global look of trees (_Wind 1) and of whatever asks for a tint (_Tint 1): trees darken
// toward their foot by AG_TreesAO, and a noise texture over the world, AG_TintNoiseTexture, tiled
// AG_TintNoiseTile times per hundred units, varies their shade by AG_TintNoiseContrast while
// AG_TintToggle is on, so a wood does not look copied and pasted. Leaves and blades (_Wind 1 and
// 2) let the sun through by AG_TranslucencyIntensity: faces turned from the sun, and most of all
// those seen against it, glow in their own colour, fading out AG_TranslucencyDistance units from
// the camera. The material shapes that light: _TransStrength scales it, _TransScattering narrows
// the glow around the sun (a power), _TransAmbient lets some through whatever the angle, and
// _TransShadow is how much of it a shadow takes away (0 none, 1 all). Included in the vertex
// shader after the sun's and the camera's uniforms and wind.glsl, whose _Wind it reads; the shade at the foot is
// the fragment shader's.

uniform float _Tint;
uniform float AG_TintToggle;
uniform float AG_TintNoiseTile;
uniform float AG_TintNoiseContrast;
uniform sampler2D AG_TintNoiseTexture;
uniform float AG_TranslucencyIntensity;
uniform float AG_TranslucencyDistance;
uniform float _TransStrength;
uniform float _TransScattering;
uniform float _TransAmbient;
uniform float _TransShadow;

vec3 Tinted(vec3 color, vec3 world) {
  bool tree = _Wind > 0.5 && _Wind < 1.5;
  if ((tree || _Tint > 0.5) && AG_TintToggle > 0.5) {
    float noise = textureLod(AG_TintNoiseTexture, world.xz * AG_TintNoiseTile * 0.01, 0.0).r;
    color *= 1.0 + (noise - 0.5) * 0.4 * AG_TintNoiseContrast;
  }
  return color;
}

/// The sunlight that comes through a leaf or blade at `world` where nothing shadows it, to add to
/// its lit colour; a shadow takes _TransShadow of it away.
vec3 Translucent(vec3 albedo, vec3 normal, vec3 world) {
  if (_Wind < 0.5 || _Wind > 2.5 || AG_TranslucencyIntensity <= 0.0 || _TransStrength <= 0.0) {
    return vec3(0.0);
  }
  float fade = clamp(1.0 - distance(world, u_cameraPos) / max(AG_TranslucencyDistance, 0.001),
                     0.0, 1.0);
  vec3 view = normalize(world - u_cameraPos);
  float against = pow(max(dot(view, -u_sunDir), 0.0), max(_TransScattering, 0.5));
  float behind = max(dot(normal, u_sunDir), 0.0);
  float through = max(_TransAmbient, 0.0) + 0.45 * behind + 0.6 * against;
  // Light that has passed through a leaf comes out greener and warmer than the leaf looks.
  vec3 glow = albedo * vec3(1.1, 1.25, 0.7);
  return glow * u_sunColor * through * 0.5 * _TransStrength *
         min(AG_TranslucencyIntensity, 2.0) * fade;
}
