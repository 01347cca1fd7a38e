#include "game/units/parts.h"
#include "game/units/table_arm.h"
#include "game/units/technic.h"
#include "game/units/type_arm_mm.h"
#include "tests/game/battle_test.h"

namespace Tests {
namespace {

using UnitsTest = BattleTest;

TEST_F(UnitsTest, EveryShippedVehicleStartsHiddenAndStandsWhenReleased) {
  LoadLevel(Unit("A", "tank_pl", {-20, 0, -40}) + "," + Unit("B", "art_pl", {-10, 0, -40}) + "," +
            Unit("C", "car_pl", {0, 0, -40}) + "," + Unit("D", "truck_pl", {10, 0, -40}) + "," +
            Unit("E", "tank_enemy", {-20, 0, 40}) + "," + Unit("F", "art_enemy", {-10, 0, 40}) +
            "," + Unit("G", "car_enemy", {0, 0, 40}) + "," + Unit("H", "truck_enemy", {10, 0, 40}));
  EXPECT_EQ(Registry().ListAgentPL.size(), 4u);
  EXPECT_EQ(Registry().ListAgentEnemy.size(), 4u);
  for (const char* name : {"A", "B", "C", "D", "E", "F", "G", "H"}) {
    EXPECT_EQ(Unit(name).statusAgenta, StatusAgenta::hide) << name;
    EXPECT_EQ(Unit(name).health, 100) << name;
  }
  Begin();
  Step(10);
  for (const char* name : {"A", "B", "C", "D", "E", "F", "G", "H"})
    EXPECT_EQ(Unit(name).statusAgenta, StatusAgenta::stand) << name;
  EXPECT_EQ(State().stateGame, StateGame::Game);
}

}  // namespace
}  // namespace Tests

namespace Tests {
namespace {

TEST_F(UnitsTest, EveryArmsTableHasARowForEachTypeAndASquaredRangeThatAgrees) {
  LoadLevel("");
  const auto& arms = The<Battle::TypeArmMM>("Arms");
  for (TypeArm from : {TypeArm::Tank, TypeArm::Art, TypeArm::Car, TypeArm::Truck}) {
    const Battle::TableArm& table = arms.Get_TableArm(from);
    EXPECT_FLOAT_EQ(table.MaxDisAttak_sqr, table.MaxDisAttak * table.MaxDisAttak);
    EXPECT_EQ(table.healthFull, 100);
    EXPECT_LE(table.cooldownAfterFire.x, table.cooldownAfterFire.y);
    for (TypeArm to : {TypeArm::Tank, TypeArm::Art, TypeArm::Car, TypeArm::Truck})
      EXPECT_NO_THROW(arms.Get_DamageAttak(from, to)) << NameOf(from) << " on " << NameOf(to);
  }
  EXPECT_NE(ErrorFrom([&] { arms.Get_DamageAttak(TypeArm::Tank, TypeArm::not_); }), "");
  EXPECT_NE(ErrorFrom([&] { arms.Get_TableArm(TypeArm::not_); }), "");
}

TEST_F(UnitsTest, TheArmouredCarFiresFromItsGunsInTurn) {
  LoadLevel(Unit("Car", "car_pl", {0, 0, 0}));
  Battle::TechnicTurret& guns = *Unit("Car").technic->technicTurret;
  std::vector<std::string> order;
  for (int i = 0; i < 3; ++i) {
    order.push_back(guns.Get_TFM_startRaycast().Name());
    order.push_back(guns.Get_TFM_startRaketaVisual().Name());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"AimFromL", "MuzzleL", "AimFromR", "MuzzleR",
                                             "AimFromL", "MuzzleL"}));
  EXPECT_FALSE(guns.IS_ProcessTurn());
}

}  // namespace
}  // namespace Tests
