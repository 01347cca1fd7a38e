#pragma once

#include <string_view>

namespace Engine {

/// One value of an enumeration, with its name in data files. An enumeration gets its names from a
/// function beside it, which lists the values in ascending order:
///
///     constexpr auto EnumNames(Side) {
///       return std::to_array<EnumName<Side>>({{"left", Side::left}, {"right", Side::right}});
///     }
template <class E>
struct EnumName {
  std::string_view name;
  E value;
};

template <class E>
concept NamedEnum = requires(E value) {
  EnumNames(value);
};

/// The value's name, or "?" if it has none.
template <NamedEnum E>
constexpr std::string_view NameOf(E value) {
  for (const EnumName<E>& entry : EnumNames(value)) {
    if (entry.value == value) return entry.name;
  }
  return "?";
}

}  // namespace Engine
