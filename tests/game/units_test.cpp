#include "game/units/table_arm.h"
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
