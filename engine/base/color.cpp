/*
 * Makes colours from hue, saturation and value, or from hex text.
 */
#include "engine/base/color.h"

#include <charconv>
#include <cstdint>

namespace Engine {

Color Color::FromHsv(float hue, float saturation, float value) {
  // The fraction makes hue wrap, so 1.25 equals 0.25. Hue 0 gives (3, 1, 1) here and pure red
  // below.
  const Vec3 wheel = glm::abs(glm::fract(hue + Vec3(0, 2, 1) / 3.0f) * 6.0f - 3.0f);
  const Vec3 pure = glm::clamp(wheel - 1.0f, 0.0f, 1.0f);
  return FromVec4(Vec4(value * glm::mix(kOne, pure, saturation), 1));
}

std::optional<Color> Color::Parse(std::string_view text) {
  const bool hasAlpha = text.size() == 9;
  if (!text.starts_with('#') || (text.size() != 7 && !hasAlpha)) return std::nullopt;

  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // Stopping before the end means a character that is no hex digit.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  if (!hasAlpha) bits = bits << 8 | 0xff;
  return FromVec4(Vec4(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff) / 255.0f);
}

}  // namespace Engine
