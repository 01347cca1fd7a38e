#pragma once

#include <array>
#include <cstdint>

#include "engine/base/enum_names.h"

namespace Corvane {

/// The kinds of sound ("peremen": variables). `bul` is the bubble of a gate, `forest` the ambience.
enum class DataSoundPeremen : std::int32_t {
  not_ = 0,
  shootTank = 10,
  shootArt = 11,
  shootCar = 12,
  forest = 31,
  boomTank = 41,
  boomEmpty = 42,
  bul = 101,
  win = 102,
};

constexpr auto EnumNames(DataSoundPeremen) {
  using Engine::EnumName;
  return std::to_array<EnumName<DataSoundPeremen>>({
      {"not", DataSoundPeremen::not_},
      {"shootTank", DataSoundPeremen::shootTank},
      {"shootArt", DataSoundPeremen::shootArt},
      {"shootCar", DataSoundPeremen::shootCar},
      {"forest", DataSoundPeremen::forest},
      {"boomTank", DataSoundPeremen::boomTank},
      {"boomEmpty", DataSoundPeremen::boomEmpty},
      {"bul", DataSoundPeremen::bul},
      {"win", DataSoundPeremen::win},
  });
}

}  // namespace Corvane
