#pragma once

#include <map>
#include <memory>
#include <vector>

#include "framework/core/abstract_service.h"
#include "game/game_names.h"
#include "game/units/table_arm.h"
#include "game/units/type_arm.h"

namespace Battle {

/// Holds the arms tables and answers how much one vehicle type hurts another.
class TypeArmMM : public AbstractService<TypeArmMM> {
 public:
  using TypeArm = Battle::TypeArm;

  void DeclareFields(Fields& fields) override;
  void HandleCreated() override { Init(); }

  /// Files the tables by type. A second table of one type is an error.
  void Init();
  /// The table of that type; a type without one is an error.
  const TableArm& Get_TableArm(TypeArm typeArm) const;
  /// Health one shot of `typeArmFrom` takes from a `typeArmTo`; a missing row is an error.
  float Get_DamageAttak(TypeArm typeArmFrom, TypeArm typeArmTo) const;

  std::vector<std::shared_ptr<TableArm>> TableArmS;

 private:
  std::map<TypeArm, std::shared_ptr<TableArm>> dict_Arm;
};

}  // namespace Battle
