#pragma once

#include <array>
#include <cstdint>

#include "engine/base/enum_names.h"

namespace Corvane {

/// What kind of target a hit object declares; the projectile reacts by its own variant.
enum class WhereTargetBullet : std::int32_t {
  not_ = 0,      ///< No kind; also an object that declares none.
  needDel = 10,  ///< The projectile vanishes at once, with no blast.
  wall = 20,
  enemyStaticElive = 30,
  enemyStaticDie = 40,
  enemyDinamicElive = 50,
  enemyDinamicDie = 60,
  objectStaticElive = 70,
  objectStaticDie = 80,
  ignor = 100,  ///< Only the arrow passes through it.
};

constexpr auto EnumNames(WhereTargetBullet) {
  using Engine::EnumName;
  using W = WhereTargetBullet;
  return std::to_array<EnumName<W>>({
      {"not", W::not_},
      {"needDel", W::needDel},
      {"wall", W::wall},
      {"enemyStaticElive", W::enemyStaticElive},
      {"enemyStaticDie", W::enemyStaticDie},
      {"enemyDinamicElive", W::enemyDinamicElive},
      {"enemyDinamicDie", W::enemyDinamicDie},
      {"objectStaticElive", W::objectStaticElive},
      {"objectStaticDie", W::objectStaticDie},
      {"ignor", W::ignor},
  });
}

/// Kinds 30 to 80: something living or standing, which shells and grenades blast.
constexpr bool IsBlastTarget(WhereTargetBullet kind) {
  return kind >= WhereTargetBullet::enemyStaticElive && kind <= WhereTargetBullet::objectStaticDie;
}

}  // namespace Corvane
