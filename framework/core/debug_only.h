#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "framework/core/engine_names.h"

/// Logging for developers. It exists in debug builds only: elsewhere every call compiles to
/// nothing, so shipped code may keep its checks.
namespace Corvane::DebugOnly {

#ifdef NDEBUG
inline constexpr bool kIsOn = false;
#else
inline constexpr bool kIsOn = true;
#endif

/// A number as a custom "#.##" pattern writes it: at most two decimals, no trailing zeros, and no
/// zero before the point (0.5 is ".5", 0 is "").
std::string ShortNumber(float value);
std::string ShortVector(const Vec2& v);
std::string ShortVector(const Vec3& v);

inline void Message(std::string_view message) {
  if constexpr (kIsOn) Log::Info("{}", message);
}

inline void Warn(std::string_view message) {
  if constexpr (kIsOn) Log::Warning("{}", message);
}

inline void Error(std::string_view message) {
  if constexpr (kIsOn) Log::Error("{}", message);
}

/// What a failed `Check` writes. The texts are made in every build, the messages written in debug
/// builds alone.
inline std::string CheckFailedText(std::string_view message) {
  return fmt::format("Debug check failed: {}", message);
}

/// The one message of the list operations: each element with its index, in `describe`'s words.
template <class Items, class Describe>
std::string ListText(const Items& items, Describe describe) {
  std::string text;
  int index = 0;
  for (const auto& item : items) text += fmt::format("{} - {} ...", index++, describe(item));
  return text;
}

inline void Check(bool condition, std::string_view message) {
  if constexpr (kIsOn) {
    if (!condition) Log::Error("{}", CheckFailedText(message));
  }
}

template <class Items, class Describe>
void Items_(const Items& items, Describe describe) {
  if constexpr (kIsOn) Log::Info("{}", ListText(items, describe));
}

template <class Vectors>
void List_Vector2(const Vectors& list) {
  Items_(list, [](const Vec2& v) { return ShortVector(v); });
}

template <class Vectors>
void List_Vector3(const Vectors& list) {
  Items_(list, [](const Vec3& v) { return ShortVector(v); });
}

/// Elements in their own text form, which fmt knows.
template <class Items>
void List(const Items& list) {
  Items_(list, [](const auto& item) { return fmt::format("{}", item); });
}

template <class Items>
void Array(const Items& array) {
  List(array);
}

}  // namespace Corvane::DebugOnly
