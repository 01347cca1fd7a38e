#pragma once

#include <optional>
#include <string_view>

#include "engine/base/math.h"

namespace Engine {

/// A colour as a screen shows it (sRGB), each part in 0..1, not multiplied by its opacity.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static Color FromVec4(const Vec4& v) { return {v.x, v.y, v.z, v.w}; }
  /// Hue, saturation and value in 0..1.
  static Color FromHsv(float hue, float saturation, float value);
  /// Reads "#rrggbb" or "#rrggbbaa".
  static std::optional<Color> Parse(std::string_view text);

  Vec4 ToVec4() const { return {r, g, b, a}; }
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Color operator*(const Color& other) const { return FromVec4(ToVec4() * other.ToVec4()); }
  bool operator==(const Color&) const = default;
};

}  // namespace Engine
