/*
 * Writes numbers and vectors in a short form for log messages.
 */
#include "framework/core/debug_only.h"

#include <cmath>

namespace Corvane::DebugOnly {

std::string ShortNumber(float value) {
  constexpr float kHundredths = 100;
  const float rounded = std::round(value * kHundredths) / kHundredths;
  // Also catches negative zero, as from -0.001, which would otherwise end up as "-".
  if (rounded == 0) return "";
  std::string text = fmt::format("{:.2f}", rounded);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  const std::size_t zero = text.find("0.");
  // Drops only a leading zero: "-0.5" becomes "-.5", while "10.5" has its "0." after a 1 and
  // stays.
  if (zero == 0 || (zero == 1 && text[0] == '-')) text.erase(zero, 1);
  return text;
}

std::string ShortVector(const Vec2& v) {
  return fmt::format("({}, {})", ShortNumber(v.x), ShortNumber(v.y));
}

std::string ShortVector(const Vec3& v) {
  return fmt::format("({}, {}, {})", ShortNumber(v.x), ShortNumber(v.y), ShortNumber(v.z));
}

}  // namespace Corvane::DebugOnly
