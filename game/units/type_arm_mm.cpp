/*
 * Indexes the vehicle tables at creation, so that later queries are plain map searches. Init fills
 * the map of tables and each table's dict_Attak; both getters read these and throw, naming the
 * types, when nothing is filed.
 */
#include "game/units/type_arm_mm.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/base/enum_names.h"
#include "engine/data/codecs.h"

namespace Battle {

void TypeArmMM::DeclareFields(Fields& fields) { fields.Data("TableArmS", TableArmS); }

void TypeArmMM::Init() {
  for (const std::shared_ptr<TableArm>& table : TableArmS) {
    if (!table) continue;
    // The map is not cleared beforehand, so running Init again over the same tables throws as
    // well.
    if (!dict_Arm.emplace(table->typeArm, table).second)
      throw std::invalid_argument(
          fmt::format("{}: a second table of {}", Describe(), NameOf(table->typeArm)));
    // A row already filed stays: the first row of a target type wins.
    for (const TableArm::Attak& attak : table->attakDamage)
      table->dict_Attak.emplace(attak.typeArm, attak.damage);
  }
}

const TableArm& TypeArmMM::Get_TableArm(TypeArm typeArm) const {
  const auto found = dict_Arm.find(typeArm);
  if (found == dict_Arm.end())
    throw std::out_of_range(fmt::format("{}: no table of {}", Describe(), NameOf(typeArm)));
  return *found->second;
}

float TypeArmMM::Get_DamageAttak(TypeArm typeArmFrom, TypeArm typeArmTo) const {
  const TableArm& table = Get_TableArm(typeArmFrom);
  const auto found = table.dict_Attak.find(typeArmTo);
  // An absent row does not count as zero damage: a harmless pairing needs a row with damage 0.
  if (found == table.dict_Attak.end())
    throw std::out_of_range(fmt::format("{}: {} has no damage against {}", Describe(),
                                        NameOf(typeArmFrom), NameOf(typeArmTo)));
  return found->second;
}

}  // namespace Battle
