/*
 * Turns the share of a tween's time that has passed into its progress along the chosen curve.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace Engine {

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  // Without this, OutElastic would end near 1.0005, since its swing has only shrunk to 2^-10 by
  // then.
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::OutQuad:
      return t * (2 - t);
    case Ease::InOutQuart:
      return t < 0.5f ? 8 * std::pow(t, 4.0f) : 1 - 8 * std::pow(1 - t, 4.0f);
    case Ease::InQuint:
      return std::pow(t, 5.0f);
    case Ease::OutElastic: {
      constexpr float kPeriod = 0.3f;
      constexpr float kHalvings = 10;
      return 1 - std::exp2(-kHalvings * t) * std::cos(2 * std::numbers::pi_v<float> * t / kPeriod);
    }
  }
  return t;
}

}  // namespace Engine
