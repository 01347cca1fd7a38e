#pragma once

#include <algorithm>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/enum_names.h"
#include "engine/base/error.h"
#include "engine/base/math.h"
#include "framework/core/engine_names.h"

namespace Corvane {

/// The one place where a game draws random values. Integers and floats have a generator each. In
/// the two-argument forms, `count` is the upper bound. A draw with no possible result throws.
class Rand {
 public:
  Rand() = delete;

  /// Starts the integer generator afresh from the clock. No draw needs it first.
  static void Init();

  /// From 0, or `begin`, to `count` - 1; the lower bound if the two are equal.
  static int Int(int count);
  static int Int(int begin, int count);
  static int Int_without(int count, int without);
  static int Int_without(int count, const std::vector<int>& without);
  /// Draws up to `iFor` times for an index that is not marked, marks the last one drawn and returns
  /// it. With no draw that is index 1.
  static int uniqueInt(std::vector<bool>& arrBool, int iFor);

  static float Float(float count);
  static float Float(float begin, float count);

  /// True `truePercentage` + 1 times in 100.
  static bool Bool(int truePercentage);
  /// One of the 32 capital letters of the basic Cyrillic block.
  static char16_t Char();

  /// Uniform over the disc whose radius is the square root of `distance`.
  static Vec2 Vector2Rounnd(float distance);
  /// The same disc, lying on the ground.
  static Vec3 Vector3Rounnd_y0(float distance);
  static Quat Quaternion();
  static Engine::Color Color();
  /// Any hue, at full saturation and value.
  static Engine::Color ColorHSV();

  /// Any value but the lowest.
  template <NamedEnum T>
  static T Enum_Without_0() {
    const auto values = EnumNames(T());
    return values.at(Int(1, static_cast<int>(values.size()))).value;
  }

  template <NamedEnum T>
  static T Enum_Without(const std::vector<T>& without) {
    constexpr int kTries = 1000;
    const auto values = EnumNames(T());
    for (int i = 0; i < kTries; ++i) {
      const T value = values.at(Int(static_cast<int>(values.size()))).value;
      if (std::find(without.begin(), without.end(), value) == without.end()) return value;
    }
    throw Error("Enum_Without: every value drawn was excluded");
  }

  /// One of the items, by `Int`. Throws `std::out_of_range` if there is none.
  template <class Items>
  static decltype(auto) Pick(const Items& items) {
    return items.at(Int(static_cast<int>(items.size())));
  }
};

}  // namespace Corvane
