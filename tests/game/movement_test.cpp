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

// A drawn quarter circle, a point every 1.5 units as the finger lays them: every vehicle keeps to
// the line, faces the way it goes, and does not spin.
TEST_F(MovementTest, AVehicleFollowsACurvedRouteCloselyAndFacesAlongIt) {
  for (const char* kind : {"tank_pl", "art_pl", "car_pl", "truck_pl"}) {
    LoadLevel(Unit("Unit", kind, {0, 0, 0}) + "," + Unit("Far", "truck_enemy", {0, 0, 150}));
    Begin();
    Agent& unit = Unit("Unit");
    std::vector<Vec3> drawn;
    constexpr float kRadius = 24;
    for (float along = 0; along <= kRadius * 1.5708f; along += 1.5f) {
      const float angle = along / kRadius;
      drawn.push_back(Vec3(kRadius - kRadius * std::cos(angle), 0, kRadius * std::sin(angle)));
    }
    unit.agentMove->LetsGo(std::vector<Vec3>(drawn.rbegin(), drawn.rend()));
    float worst = 0;
    float fastestSpin = 0;
    while (unit.statusAgenta == StatusAgenta::move && GetWorld().GetTime().Now() < 30) {
      Step();
      const Vec3 at = unit.Get_posCenter_Bottom();
      float nearest = 1e9f;
      for (const Vec3& point : drawn) nearest = std::min(nearest, glm::length(point - at));
      worst = std::max(worst, nearest);
      fastestSpin = std::max(fastestSpin, std::abs(unit.rigidbodyAgent->AngularVelocity().y));
    }
    EXPECT_EQ(unit.statusAgenta, StatusAgenta::stand) << kind;
    EXPECT_LT(worst, 1.5f) << kind << " strays from the line";
    EXPECT_LT(fastestSpin, 3.5f) << kind << " spins";
    const Vec3 forward = unit.GetObject().Forward();
    EXPECT_GT(forward.x, 0.8f) << kind << " faces along the end of the route";
    DropWorld();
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
