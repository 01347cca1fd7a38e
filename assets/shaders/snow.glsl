// Snow from the global snow values on what faces up: grass (_Snow 1), props (_Snow 2) and trees
// (_Snow 3). Offset lowers the slope at which snow starts, contrast sharpens its edge.

uniform float _Snow;
uniform float AGG_SnowIntensity;
uniform float AGG_SnowOffset;
uniform float AGG_SnowContrast;
uniform float AGP_SnowIntensity;
uniform float AGP_SnowOffset;
uniform float AGP_SnowContrast;
uniform float AGT_SnowIntensity;
uniform float AGT_SnowOffset;
uniform float AGT_SnowContrast;

const vec3 kSnow = vec3(0.93, 0.96, 1.0);

vec3 Snowed(vec3 color, vec3 normal) {
  if (_Snow < 0.5) return color;
  float intensity = _Snow > 2.5 ? AGT_SnowIntensity : (_Snow > 1.5 ? AGP_SnowIntensity : AGG_SnowIntensity);
  float offset = _Snow > 2.5 ? AGT_SnowOffset : (_Snow > 1.5 ? AGP_SnowOffset : AGG_SnowOffset);
  float contrast = _Snow > 2.5 ? AGT_SnowContrast : (_Snow > 1.5 ? AGP_SnowContrast : AGG_SnowContrast);
  float cover = clamp((normal.y - (1.0 - 0.5 * offset)) * max(contrast, 0.01) * 4.0, 0.0, 1.0);
  return mix(color, kSnow, cover * clamp(intensity, 0.0, 1.0));
}
