#pragma once

#include <array>
#include <cstdint>

#include "engine/base/enum_names.h"

namespace Battle {

/// A vehicle type. `Art` is artillery, `Car` an armoured car; the truck carries no weapon.
enum class TypeArm : std::int32_t { not_ = 0, Tank = 11, Art = 21, Car = 31, Truck = 41 };

constexpr auto EnumNames(TypeArm) {
  using Engine::EnumName;
  return std::to_array<EnumName<TypeArm>>({{"not", TypeArm::not_},
                                           {"Tank", TypeArm::Tank},
                                           {"Art", TypeArm::Art},
                                           {"Car", TypeArm::Car},
                                           {"Truck", TypeArm::Truck}});
}

}  // namespace Battle
