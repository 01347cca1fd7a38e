#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include "engine/base/enum_names.h"

namespace Corvane {

/// The saved variables ("peremen": variables). `healthPL` is the player's health value and
/// `enemyGeneration` the enemy count of generated levels, which grows by 0.2 a win.
enum class DataMainPeremen : std::int32_t {
  nLevel = 10,
  countCoin = 20,
  healthPL = 30,
  enemyGeneration = 31,
};

constexpr auto EnumNames(DataMainPeremen) {
  using Engine::EnumName;
  return std::to_array<EnumName<DataMainPeremen>>({
      {"nLevel", DataMainPeremen::nLevel},
      {"countCoin", DataMainPeremen::countCoin},
      {"healthPL", DataMainPeremen::healthPL},
      {"enemyGeneration", DataMainPeremen::enemyGeneration},
  });
}

/// The type of a saved variable; its number is the index of that type in `DataMainValue`.
enum class DataMainType : std::int32_t { Int = 0, Bool = 1, String = 2, Float = 3 };

constexpr auto EnumNames(DataMainType) {
  using Engine::EnumName;
  return std::to_array<EnumName<DataMainType>>({
      {"Int", DataMainType::Int},
      {"Bool", DataMainType::Bool},
      {"String", DataMainType::String},
      {"Float", DataMainType::Float},
  });
}

/// A saved value. Types are exact: an int is not a float, nor the reverse, so write `0.2f`.
using DataMainValue = std::variant<std::int32_t, bool, std::string, float>;

constexpr DataMainType TypeOf(const DataMainValue& value) {
  return static_cast<DataMainType>(value.index());
}

}  // namespace Corvane
