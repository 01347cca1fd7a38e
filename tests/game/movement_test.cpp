#include "engine/physics/rigidbody.h"
#include "game/units/parts.h"
#include "tests/game/battle_test.h"

namespace Tests {
namespace {

using MovementTest = BattleTest;

// A drive ends within the arrival radius of its last point, and friction brings the vehicle to
// rest within about a unit of it.
TEST_F(MovementTest, AVehicleDrivesItsRouteInDrawingOrderAndStopsPromptly) {
  LoadLevel(Unit("Tank", "tank_pl", {0, 0, 0}) + "," + Unit("Car", "car_pl", {20, 0, 0}) + "," +
            Unit("Far", "tank_enemy", {0, 0, 150}));
  Begin();
  for (const char* name : {"Tank", "Car"}) {
    Agent& unit = Unit(name);
    const Vec3 start = unit.Get_posCenter_Bottom();
    // Driven last to first: ahead, then off to the right.
    unit.agentMove->LetsGo({start + Vec3(12, 0, 20), start + Vec3(0, 0, 12)});
    EXPECT_EQ(unit.statusAgenta, StatusAgenta::move);
    ASSERT_TRUE(RunUntil([&] { return unit.statusAgenta == StatusAgenta::stand; }, 15)) << name;
    const Vec3 stopped = unit.Get_posCenter_Bottom();
    EXPECT_LT(glm::length(stopped - (start + Vec3(12, 0, 20))), 3.0f) << name;
    Run(2);
    const Vec3 rest = unit.Get_posCenter_Bottom();
    EXPECT_LT(glm::length(rest - (start + Vec3(12, 0, 20))), 1.5f) << name << " slides on";
    EXPECT_LT(glm::length(unit.rigidbodyAgent->Velocity()), 0.1f) << name;
    EXPECT_LT(std::abs(unit.rigidbodyAgent->AngularVelocity().y), 0.05f) << name << " spins";
    EXPECT_NEAR(rest.y, start.y, 0.3f) << name;
  }
}

TEST_F(MovementTest, AWallStopsAVehicleAndItSlidesAlongIt) {
  LoadLevel(Unit("Tank", "tank_pl", {0, 0, 0}) + "," + Unit("Far", "tank_enemy", {0, 0, 150}) +
            "," + Wall({0, 1.5f, 12}, {30, 3, 1}));
  Begin();
  Agent& tank = Unit("Tank");
  tank.agentMove->LetsGo(Vec3(4, 0, 24));
  Run(6);
  const Vec3 at = tank.Get_posCenter_Bottom();
  EXPECT_LT(at.z, 12 - 2.5f) << "drove through the wall";
  EXPECT_GT(at.x, 1.0f) << "slides along the wall toward the point";
}

}  // namespace
}  // namespace Tests
