#pragma once

#include <array>
#include <cstdint>

#include "engine/base/enum_names.h"

namespace Corvane {

/// The kinds of pooled objects. `raketa` is a rocket shell, `podsvet` a highlight mark on the
/// ground.
enum class TypePool : std::int32_t {
  not_ = 0,
  empty = 1,
  raketa1 = 21,
  raketaCar = 22,
  podsvetYellow = 51,
  podsvetRed = 52,
  boom1 = 71,
  smoke1 = 91,
};

constexpr auto EnumNames(TypePool) {
  using Engine::EnumName;
  return std::to_array<EnumName<TypePool>>({
      {"not", TypePool::not_},
      {"empty", TypePool::empty},
      {"raketa1", TypePool::raketa1},
      {"raketaCar", TypePool::raketaCar},
      {"podsvetYellow", TypePool::podsvetYellow},
      {"podsvetRed", TypePool::podsvetRed},
      {"boom1", TypePool::boom1},
      {"smoke1", TypePool::smoke1},
  });
}

}  // namespace Corvane
