/*
 * Binds the values of a vehicle table and of its damage rows to their names in the data.
 */
#include "game/units/table_arm.h"

#include "engine/data/codecs.h"

namespace Battle {

void TableArm::Attak::DeclareFields(Fields& fields) {
  fields.Data("typeArm", typeArm);
  fields.Data("damage", damage);
}

// dict_Attak is not bound here, because TypeArmMM builds it from the attakDamage rows.
void TableArm::DeclareFields(Fields& fields) {
  fields.Data("typeArm", typeArm);
  fields.Data("speedMove", speedMove);
  fields.Data("speedTurn", speedTurn);
  fields.Data("healthFull", healthFull);
  fields.Data("cooldownAfterFire", cooldownAfterFire);
  fields.Data("MaxDisAttak", MaxDisAttak);
  fields.Data("MaxDisAttak_sqr", MaxDisAttak_sqr);
  fields.Data("Mass", Mass);
  fields.Data("attakDamage", attakDamage);
}

}  // namespace Battle
