// Sway from the global wind values, for trees (_Wind 1), grass (_Wind 2) and the second family
// of swaying props (_Wind 3). Only what stands above the object's origin moves, more the higher
// it is, so trunks stay rooted. Over the global wind, a material may add a local flutter of its
// own: _LocalWindIntensity tenths of a unit for each unit of height, _LocalWindSpeed four radians a
// second for each unit, _LocalWindScale waves per ten units across the world (0 intensity: none);
// trees and grass only flutter while the global wind is on.

uniform float _Wind;
uniform vec4 AGW_WindDirection;
uniform float AGW_WindToggle;
uniform float AGW_WindAmplitude;
uniform float AGW_WindSpeed;
uniform float AGW_WindScale;
uniform float AGW_WindTreeStiffness;
uniform float AGW_WindGrassAmplitude;
uniform float AGW_WindGrassSpeed;
uniform float AGW_WindGrassScale;
uniform float AGW_WindGrassStiffness;
uniform float WindSpeed;
uniform float WorldFrequency;
uniform float BendAmount;
uniform float _LocalWindSpeed;
uniform float _LocalWindScale;
uniform float _LocalWindIntensity;

/// The material's own flutter: quick, small, across the wind, so leaves shiver while trees sway.
vec3 LocalSway(vec3 world, float h, float time) {
  if (_LocalWindIntensity == 0.0) return vec3(0.0);
  float phase = time * _LocalWindSpeed * 4.0 + dot(world.xz, vec2(0.83, 0.57)) * _LocalWindScale * 0.6283;
  vec3 side = vec3(sin(phase), 0.0, cos(phase * 1.37 + 0.9));
  return side * _LocalWindIntensity * h * 0.1;
}

vec3 Sway(vec3 world, float height, float time) {
  float h = max(height, 0.0);
  if (_Wind < 0.5 || h <= 0.0) return vec3(0.0);
  if (_Wind > 2.5) {
    float wave = sin(time * WindSpeed + (world.x + world.z) * WorldFrequency * 6.2832);
    return vec3(1.0, 0.0, 0.35) * wave * BendAmount * h * h * 2.0 + LocalSway(world, h, time);
  }
  vec3 direction = length(AGW_WindDirection.xyz) > 0.0 ? normalize(AGW_WindDirection.xyz)
                                                       : vec3(1.0, 0.0, 0.0);
  direction.y = 0.0;
  bool grass = _Wind > 1.5;
  float amplitude = (grass ? AGW_WindGrassAmplitude : AGW_WindAmplitude) * AGW_WindToggle;
  float speed = grass ? AGW_WindGrassSpeed : AGW_WindSpeed;
  float scale = grass ? AGW_WindGrassScale : AGW_WindScale;
  float stiffness = grass ? AGW_WindGrassStiffness : AGW_WindTreeStiffness;
  float phase = time * speed + dot(world.xz, vec2(0.7, 0.4)) * scale;
  float gust = 0.55 + 0.45 * sin(phase) + 0.15 * sin(phase * 2.3 + 1.7);
  return direction * amplitude * gust * h * (1.0 - 0.6 * clamp(stiffness, 0.0, 1.0)) * 0.5 +
         LocalSway(world, h, time) * AGW_WindToggle;
}
