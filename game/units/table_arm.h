#pragma once

#include <map>
#include <vector>

#include "engine/base/math.h"
#include "engine/data/fields.h"
#include "game/game_names.h"
#include "game/units/type_arm.h"

namespace Battle {

/// The values of one vehicle type, authored in tables/arm_<type>.json.
class TableArm {
 public:
  /// One damage row: what one shot takes from a target of `typeArm`.
  struct Attak {
    TypeArm typeArm = TypeArm::not_;
    float damage = 0;
    void DeclareFields(Fields& fields);
  };

  void DeclareFields(Fields& fields);

  TypeArm typeArm = TypeArm::not_;
  /// Driving speed, units per second.
  float speedMove = 5;
  /// Turning speed factor: radians per second for the body, × 45 degrees per second for artillery.
  float speedTurn = 1.5f;
  float healthFull = 100;
  /// Lower and upper bound, seconds, of the random wait after a shot.
  Vec2 cooldownAfterFire{0.1f, 0.3f};
  /// Fire range, units.
  float MaxDisAttak = 30;
  /// Squared fire range; the table must keep it equal to `MaxDisAttak` squared.
  float MaxDisAttak_sqr = 900;
  /// Body mass while driving; ten times that while standing.
  float Mass = 5000;
  std::vector<Attak> attakDamage;
  /// The damage rows by target type, filled by `TypeArmMM`; the first row of a type wins.
  std::map<TypeArm, float> dict_Attak;
};

}  // namespace Battle
