#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/time.h"
#include "framework/services/haptics/config_manager.h"
#include "game/units/parts.h"
#include "game/units/table_arm.h"
#include "game/units/technic.h"
#include "game/units/technic_turret.h"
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

// A standing vehicle is heavy and grips; a driving one is a tenth as heavy and slides, so that it
// follows its route without ploughing into what it meets.
TEST_F(MovementTest, ADriveFromStandingRampsUpAndOneWhileMovingKeepsFullSpeed) {
  LoadLevel(Unit("Tank", "tank_pl", {0, 0, 0}) + "," + Unit("Far", "tank_enemy", {0, 0, 150}));
  Begin();
  Agent& tank = Unit("Tank");
  const Rigidbody& body = *tank.rigidbodyAgent;
  const auto& config = The<Corvane::ConfigManager>();
  const float mass = tank.tableArm().Mass;
  const float speed = tank.tableArm().speedMove;
  const auto material = [&] { return tank.technic->myColliderS.front()->Material(); };
  EXPECT_FLOAT_EQ(body.Mass(), mass * 10);
  EXPECT_EQ(material(), config.physicMaterial_norm);

  tank.agentMove->LetsGo(Vec3(0, 0, 80));
  EXPECT_FLOAT_EQ(body.Mass(), mass);
  EXPECT_EQ(material(), config.physicMaterial_ice);
  Run(0.1f);
  EXPECT_LT(glm::length(body.Velocity()), 0.5f * speed) << "it ramps up from standing";
  Run(1);
  EXPECT_NEAR(glm::length(body.Velocity()), speed, 0.3f);
  tank.agentMove->LetsGo(Vec3(0, 0, 100));
  Run(0.1f);
  EXPECT_NEAR(glm::length(body.Velocity()), speed, 0.3f) << "a new drive keeps its speed";

  tank.agentMove->LatsStop();
  EXPECT_FLOAT_EQ(body.Mass(), mass * 10);
  EXPECT_EQ(material(), config.physicMaterial_norm);
}

// Facing only scales the speed: a vehicle abeam of its point or turned away from it still creeps
// straight toward it, at a tenth of its speed.
TEST_F(MovementTest, AVehicleFacingAwayFromItsPointCreepsTowardItAtATenthOfItsSpeed) {
  LoadLevel(Unit("Abeam", "tank_pl", {-20, 0, 0}, 90) + "," +
            Unit("Away", "tank_pl", {20, 0, 0}, 180) + "," +
            Unit("Far", "tank_enemy", {0, 0, 150}));
  Begin();
  for (const char* name : {"Abeam", "Away"}) {
    Agent& tank = Unit(name);
    tank.agentMove->LetsGo(tank.Get_posCenter_Bottom() + Vec3(0, 0, 40));
    tank.agentTurn->StopTurn();  // Held facing as placed.
    EXPECT_FALSE(tank.agentTurn->IS_ProcessTurn());
  }
  Run(1);
  for (const char* name : {"Abeam", "Away"}) {
    Agent& tank = Unit(name);
    const Vec3 velocity = tank.rigidbodyAgent->Velocity();
    EXPECT_NEAR(glm::length(velocity), 0.1f * tank.tableArm().speedMove, 0.15f) << name;
    EXPECT_GT(velocity.z, 0.9f * glm::length(velocity)) << name << " heads for the point";
  }
}

// The rate grows with the point's offset to the side up to one unit, then holds at the table's
// turn speed; a positive rate turns right.
TEST_F(MovementTest, APhysicsTurnGrowsWithTheSideOffsetUpToAUnitThenRunsAtTheTablesRate) {
  struct Case {
    const char* kind;
    float side;
    float rate;
  };
  const Case cases[] = {{"tank_pl", 0.5f, 1}, {"tank_pl", -20, -2}, {"car_pl", 20, 3}};
  std::string units;
  for (std::size_t i = 0; i < std::size(cases); ++i)
    units += Unit(fmt::format("U{}", i), cases[i].kind, {static_cast<float>(i) * 20, 0, 0}) + ",";
  LoadLevel(units + Unit("Far", "tank_enemy", {0, 0, 150}));
  Begin();
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    Agent& unit = Unit(fmt::format("U{}", i));
    unit.agentTurn->SetTurn(unit.Get_posCenter_Bottom() + Vec3(cases[i].side, 0, 2));
  }
  Step(1, Time::kPhysicsStep);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Agent& unit = Unit(fmt::format("U{}", i));
    EXPECT_NEAR(unit.rigidbodyAgent->AngularVelocity().y, cases[i].rate,
                0.1f * std::abs(cases[i].rate))
        << cases[i].kind << " at " << cases[i].side;
  }
}

// On ice a turn that swung past its point would spin on: it stops dead as the point passes the
// nose.
TEST_F(MovementTest, ADrivingVehicleStopsItsTurnOnceItFacesItsPoint) {
  LoadLevel(Unit("Tank", "tank_pl", {0, 0, 0}) + "," + Unit("Far", "tank_enemy", {0, 0, 150}));
  Begin();
  Agent& tank = Unit("Tank");
  tank.agentMove->LetsGo(Vec3(60, 0, 60));
  Run(2);
  EXPECT_LT(std::abs(tank.rigidbodyAgent->AngularVelocity().y), 0.05f);
  const Vec3 toPoint = glm::normalize(Vec3(60, 0, 60) - tank.Get_posCenter_Bottom());
  EXPECT_GT(glm::dot(tank.GetObject().Forward(), toPoint), 0.99f);
}

// The lighter vehicles turn by a steady tween of their yaw, as does the artillery when it aims.
TEST_F(MovementTest, TweenTurnsKeepTheirSteadyRates) {
  LoadLevel(Unit("Truck", "truck_pl", {-20, 0, 0}) + "," + Unit("Art", "art_pl", {20, 0, 0}) + "," +
            Unit("Far", "tank_enemy", {0, 0, 150}));
  Agent& truck = Unit("Truck");
  Agent& art = Unit("Art");
  truck.agentTurn->SetTurn(truck.Get_posCenter_Bottom() + Vec3(30, 0, 0));
  Battle::TechnicTurret& gun = *art.technic->technicTurret;
  gun.Set_lookToPoint(art.Get_posCenter_Bottom() + Vec3(30, 0, 0));
  Run(0.5f);
  EXPECT_NEAR(truck.GetObject().Euler().y, 45, 3) << "90 degrees a second";
  EXPECT_NEAR(art.GetObject().Euler().y, 0.5f * 45 * art.tableArm().speedTurn, 3)
      << "45 degrees a second for each of its table's turn speed";
  EXPECT_TRUE(truck.agentTurn->IS_ProcessTurn());
  EXPECT_TRUE(gun.IS_ProcessTurn());
  Run(1.1f);
  EXPECT_NEAR(truck.GetObject().Euler().y, 90, 1);
  EXPECT_NEAR(art.GetObject().Euler().y, 90, 1);
  EXPECT_FALSE(truck.agentTurn->IS_ProcessTurn());
  EXPECT_FALSE(gun.IS_ProcessTurn());

  // A new turn takes over from one under way, which neither finishes nor ends the turning.
  truck.agentTurn->SetTurn(truck.Get_posCenter_Bottom() + Vec3(0, 0, 30));
  Run(0.5f);
  truck.agentTurn->SetTurn(truck.Get_posCenter_Bottom() + Vec3(30, 0, -30));
  Run(0.6f);
  EXPECT_TRUE(truck.agentTurn->IS_ProcessTurn());
  EXPECT_NEAR(truck.GetObject().Euler().y, 45 + 0.6f * 90, 3);
  Run(0.5f);
  EXPECT_NEAR(truck.GetObject().Euler().y, 135, 1);
  EXPECT_FALSE(truck.agentTurn->IS_ProcessTurn());
}

}  // namespace
}  // namespace Tests
