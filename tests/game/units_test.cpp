/*
 * Loads small battle scenes, mostly from the shipped vehicle templates and tables, and checks how
 * units start, arm themselves, aim and break apart. Loading a level registers the units and leaves
 * those with a side hidden, and Begin then sets them standing. Health and damage come from the
 * arms tables, which the TypeArmMM service looks up by unit type. Each vehicle's body hangs from
 * its unit's technic, which leads to the colliders, the turret and the break-apart pieces. Several
 * expectations repeat numbers from the data files, such as a full health of 100, so changing that
 * data means changing them too.
 */
#include "engine/data/assets.h"
#include "engine/graphics/material.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "framework/services/haptics/config_manager.h"
#include "game/units/parts.h"
#include "game/units/table_arm.h"
#include "game/units/technic.h"
#include "game/units/technic_piece_die.h"
#include "game/units/technic_turret.h"
#include "game/units/type_arm_mm.h"
#include "tests/game/battle_test.h"

namespace Tests {
namespace {

using UnitsTest = BattleTest;

TEST_F(UnitsTest, EveryShippedVehicleStartsHiddenAndStandsWhenReleased) {
  LoadLevel(Unit("A", "tank_pl", {-20, 0, -40}) + "," + Unit("B", "art_pl", {-10, 0, -40}) + "," +
            Unit("C", "car_pl", {0, 0, -40}) + "," + Unit("D", "truck_pl", {10, 0, -40}) + "," +
            Unit("E", "tank_enemy", {-20, 0, 40}) + "," + Unit("F", "art_enemy", {-10, 0, 40}) +
            "," + Unit("G", "car_enemy", {0, 0, 40}) + "," + Unit("H", "truck_enemy", {10, 0, 40}) +
            R"(, {"template": "templates/vehicles/tank_enemy.json", "name": "Boss",
                  "position": [20, 0, 40],
                  "components": {"AgentEnemy": {"isAnotherHealth": true, "thisHealth": 250}}},
               {"template": "templates/vehicles/truck_pl.json", "name": "Idle",
                "position": [30, 0, -40], "components": {"AgentPL": {"tipeAgent": "not"}}})");
  // A to D are the four players, E to H and Boss the five enemies. Idle is in neither list, so a
  // unit wrongly given a side would raise one of the counts.
  EXPECT_EQ(Registry().ListAgentPL.size(), 4u);
  EXPECT_EQ(Registry().ListAgentEnemy.size(), 5u);
  EXPECT_EQ(Unit("Idle").statusAgenta, StatusAgenta::not_) << "a unit of no side is left alone";
  EXPECT_FALSE(Unit("Idle").isInit);
  for (const char* name : {"A", "B", "C", "D", "E", "F", "G", "H"}) {
    EXPECT_EQ(Unit(name).statusAgenta, StatusAgenta::hide) << name;
    EXPECT_EQ(Unit(name).health, 100) << name;
  }
  // An enemy may start with more than a full health of its type.
  EXPECT_EQ(Unit("Boss").health, 250);
  // The unit's own 250 replaces both the current and the future health, while healthFULL stays at
  // the table's 100. Code that divides health by healthFULL can therefore get more than 1, here
  // 2.5.
  EXPECT_EQ(Unit("Boss").healthFuture, 250);
  EXPECT_EQ(Unit("Boss").healthFULL, 100);
  // Each change is told once: a second release, or a status it already has, tells nothing.
  struct Heard : Battle::IOnChangeStatusAgenta {
    std::vector<std::pair<StatusAgenta, StatusAgenta>> changes;
    void Do(Corvane::On<Battle::IOnChangeStatusAgenta>, StatusAgenta from,
            StatusAgenta to) override {
      changes.emplace_back(from, to);
    }
  } heard;
  Corvane::ObserverHandlePtr handle;
  Unit("A").OnChangeStatusAgenta.Add(handle, heard);
  // Begin makes the first release, from hide to stand. GoGoGo is then the second, and the direct
  // change asks for the status A already has, so one entry is expected in the list.
  Begin();
  Unit("A").GoGoGo();
  Unit("A").ChangeStatusAgenta(StatusAgenta::stand);
  EXPECT_EQ(heard.changes, (std::vector<std::pair<StatusAgenta, StatusAgenta>>{
                               {StatusAgenta::hide, StatusAgenta::stand}}));
  // The observer is a local of this test while the unit belongs to the world, so the subscription
  // ends before the observer goes out of scope.
  handle->Dispose();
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
  // The value for no side has neither a damage row nor a table. Both lookups must throw rather
  // than return a default, and a non-empty text shows that they did.
  EXPECT_NE(ErrorFrom([&] { arms.Get_DamageAttak(TypeArm::Tank, TypeArm::not_); }), "");
  EXPECT_NE(ErrorFrom([&] { arms.Get_TableArm(TypeArm::not_); }), "");

  DropWorld();
  // The tank table is named twice with the car's between them, so the duplicate has to be found by
  // type and not by comparing neighbours. One report is expected, for the repeated entry.
  LoadObjects(R"([{"name": "Arms", "components": {"TypeArmMM": {"TableArmS": [
      "tables/arm_tank.json", "tables/arm_car.json", "tables/arm_tank.json"]}}}])");
  const std::vector<std::string> errors = TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("a second table of Tank"), std::string::npos) << errors[0];
}

TEST_F(UnitsTest, AUnitJoiningInPlayStartsWithTheFullHealthOfItsTypesTable) {
  LoadLevel(Unit("Pl", "tank_pl", {0, 0, 0}));
  // The table is edited after the level has loaded, to a value unlike the shipped 100, so a health
  // of 140 can come only from a lookup made for the joining unit.
  for (const auto& table : GetWorld().Find<Battle::TypeArmMM>()->TableArmS)
    if (table->typeArm == TypeArm::Car) table->healthFull = 140;
  Placement placement;
  placement.position = Vec3(0, 0, 60);
  Object& made = Named("Game").GetContainer().Instantiate(
      GetWorld().GetAssets().LoadTemplate("templates/vehicles/car_enemy.json"), placement);
  Agent& car = made.Require<Agent>();
  Registry().AddNewAgent(car);
  EXPECT_EQ(car.health, 140);
  EXPECT_EQ(car.healthFULL, 140);
  EXPECT_EQ(car.healthFuture, 140);
  EXPECT_EQ(car.statusAgenta, StatusAgenta::hide);
  EXPECT_EQ(Registry().ListAgentEnemy.size(), 1u);
}

TEST_F(UnitsTest, OfTwoDamageRowsForOneTargetTypeTheFirstApplies) {
  LoadObjects(R"([{"name": "Empty"}])");
  auto table = std::make_shared<Battle::TableArm>();
  table->typeArm = TypeArm::Tank;
  table->attakDamage = {{TypeArm::Car, 12}, {TypeArm::Car, 30}, {TypeArm::Tank, 7}};
  // This service holds just the handmade table. Car has rows of 12 and 30 and the lookup gives 12,
  // while the Tank row behind the duplicate is still reached and gives 7.
  auto& arms = GetWorld().CreateObject("Arms2").Add<Battle::TypeArmMM>(
      [&](Battle::TypeArmMM& service) { service.TableArmS = {table}; });
  EXPECT_EQ(arms.Get_DamageAttak(TypeArm::Tank, TypeArm::Car), 12);
  EXPECT_EQ(arms.Get_DamageAttak(TypeArm::Tank, TypeArm::Tank), 7);
}

TEST_F(UnitsTest, TheArmouredCarFiresFromItsGunsInTurn) {
  LoadLevel(Unit("Car", "car_pl", {0, 0, 0}));
  Battle::TechnicTurret& guns = *Unit("Car").technic->technicTurret;
  // A shot asks first for the point to aim from and then for the muzzle, and both must belong to
  // the same gun. The side thus changes once per pair, and the third pair shows the turn coming
  // back to the left.
  std::vector<std::string> order;
  for (int i = 0; i < 3; ++i) {
    order.push_back(guns.Get_TFM_startRaycast().Name());
    order.push_back(guns.Get_TFM_startRaketaVisual().Name());
  }
  EXPECT_EQ(order, (std::vector<std::string>{"AimFromL", "MuzzleL", "AimFromR", "MuzzleR",
                                             "AimFromL", "MuzzleL"}));
  EXPECT_FALSE(guns.IS_ProcessTurn());
}

TEST_F(UnitsTest, ABodyTakesItsSidesLayerAndTagAndADeadOneTouchesNothing) {
  // Other is still alive when Enemy is killed below, so that death does not wipe out the enemy
  // side.
  LoadLevel(Unit("Pl", "tank_pl", {0, 0, 0}) + "," + Unit("Enemy", "car_enemy", {0, 0, 60}) + "," +
            Unit("Other", "truck_enemy", {20, 0, 60}));
  const auto& config = The<Corvane::ConfigManager>();
  struct Case {
    const char* unit;
    const char* tag;
    int layer;
  };
  for (const Case& c : {Case{"Pl", "TechnicPL", config.Layer_TechnicPL},
                        Case{"Enemy", "TechnicEnemy", config.Layer_TechnicEnemy}}) {
    const Battle::Technic& body = *Unit(c.unit).technic;
    // With no colliders the loop below would pass without checking anything.
    ASSERT_FALSE(body.myColliderS.empty()) << c.unit;
    for (const Handle<Collider>& collider : body.myColliderS) {
      EXPECT_EQ(collider->GetObject().Tag(), c.tag) << c.unit;
      EXPECT_EQ(collider->GetObject().Layer(), c.layer) << c.unit;
      EXPECT_FALSE(collider->IsTrigger()) << c.unit;
      EXPECT_TRUE(collider->IsEnabled()) << c.unit;
    }
  }
  // If both layers had the same number, the checks above could not tell the sides apart.
  EXPECT_NE(config.Layer_TechnicPL, config.Layer_TechnicEnemy);

  // The break-apart pieces ride along untouchable until the vehicle dies, then fly off charred,
  // tumbling, and the smoking ones smoke.
  const std::vector<Handle<Battle::TechnicPiece>>& pieces = Unit("Enemy").technic->technicPieceS;
  ASSERT_FALSE(pieces.empty());
  // Runs parallel to the pieces: the child count of the smoke parent before death, or -1 for a
  // piece that does not smoke. The count afterwards is compared with it by index.
  std::vector<int> smokes;
  for (const Handle<Battle::TechnicPiece>& piece : pieces) {
    EXPECT_TRUE(piece->GetObject().Require<Rigidbody>().IsKinematic());
    EXPECT_FALSE(piece->GetObject().Require<Collider>().IsEnabled());
    const auto* die = dynamic_cast<const Battle::TechnicPiece_die*>(piece.Get());
    smokes.push_back(die && die->isSmoke ? die->smokeParent->ChildCount() : -1);
  }
  EXPECT_NE(std::count(smokes.begin(), smokes.end(), -1), std::ssize(smokes)) << "none smokes";
  // Far more than the car's health, so one hit kills it. The body's colliders are checked at once,
  // the pieces after a step.
  Unit("Enemy").MinusHealth(1000);
  for (const Handle<Collider>& collider : Unit("Enemy").technic->myColliderS) {
    EXPECT_TRUE(collider->IsTrigger());
    EXPECT_FALSE(collider->IsEnabled());
  }
  const auto charred = GetWorld().GetAssets().Load<Material>("materials/charred.json");
  Step();
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Object& object = pieces[i]->GetObject();
    EXPECT_FALSE(object.Require<Rigidbody>().IsKinematic());
    EXPECT_GT(object.Require<Rigidbody>().Velocity().y, 1) << "flung up";
    const auto* die = dynamic_cast<const Battle::TechnicPiece_die*>(pieces[i].Get());
    if (die && die->isTorqueDie) {
      EXPECT_GT(glm::length(object.Require<Rigidbody>().AngularVelocity()), 0.5f) << "tumbling";
    }
    // A count of zero or more was stored only for a TechnicPiece_die, so the pointer is not null
    // here.
    if (smokes[i] >= 0) {
      EXPECT_EQ(die->smokeParent->ChildCount(), smokes[i] + 1) << "smoke rises from it";
    }
    const Collider& collider = object.Require<Collider>();
    EXPECT_TRUE(collider.IsEnabled());
    EXPECT_FALSE(collider.IsTrigger());
    EXPECT_EQ(collider.Material(), config.physicMaterial_norm);
    // The materials are compared by pointer, so a piece has to share the loaded asset and not wear
    // a copy of it.
    for (const Handle<MeshRenderer>& renderer : object.GetAllInChildren<MeshRenderer>())
      EXPECT_EQ(renderer->SharedMaterial(), charred) << object.Name();
  }
}

TEST_F(UnitsTest, ATankTurretGoesBackToRestOnlyFromTheAimedStateAndAimingCutsAReturnShort) {
  LoadLevel(Unit("Tank", "tank_pl", {0, 0, 0}));
  // Without its fire loop, which would ask for rest every 0.1 s.
  Named("Tank/Parts").SetActive(false);
  auto& turret = dynamic_cast<Battle::TechnicTurret_Tank&>(*Unit("Tank").technic->technicTurret);
  // Maps the angle to the range from -180 to 180, so that a turret a little left of ahead reads -1
  // rather than 359 and the tolerance around 0 works on both sides.
  const auto yaw = [&] {
    const float y = turret.TFM_Bashnj->LocalEuler().y;
    return y > 180 ? y - 360 : y;
  };

  turret.Set_lookToPoint_BasePos();
  EXPECT_FALSE(turret.IS_ProcessTurn()) << "already at rest";
  turret.Set_lookToPoint({20, 0, 0});
  turret.Set_lookToPoint_BasePos();
  EXPECT_FALSE(turret.isProcessTurn_BasePos) << "still aiming";
  Run(0.6f);
  EXPECT_FALSE(turret.IS_ProcessTurn());
  EXPECT_NEAR(yaw(), 90, 3) << "aimed to the right";
  // The same direction but 12 units higher. Pointing straight at it would tilt the turret by about
  // 31 degrees, whereas the bound on the up vector allows less than one.
  turret.Set_lookToPoint({20, 12, 0});
  Run(0.6f);
  EXPECT_NEAR(yaw(), 90, 3);
  EXPECT_GT(turret.TFM_Bashnj->Up().y, 0.9999f) << "it turns about its vertical axis only";

  turret.Set_lookToPoint_BasePos();
  EXPECT_TRUE(turret.IS_ProcessTurn());
  // Checked on both sides of the 2 s: still turning after 1.8 s, done after 2.1 s.
  Run(1.8f);
  EXPECT_TRUE(turret.IS_ProcessTurn()) << "a return takes 2 s";
  Run(0.3f);
  EXPECT_FALSE(turret.IS_ProcessTurn());
  EXPECT_TRUE(turret.isTurn_BasePos);
  EXPECT_NEAR(yaw(), 0, 3);

  turret.Set_lookToPoint({-20, 0, 0});
  Run(0.6f);
  turret.Set_lookToPoint_BasePos();
  // A quarter of the return's time, so the new aim arrives while the turret is still on its way.
  Run(0.5f);
  turret.Set_lookToPoint({0, 0, 20});
  EXPECT_FALSE(turret.isProcessTurn_BasePos) << "aiming ends the return";
  Run(0.6f);
  EXPECT_FALSE(turret.IS_ProcessTurn());
  // Aimed ahead and at rest have the same yaw of 0, so this flag is what tells them apart. It is
  // set by a finished return and not by aiming.
  EXPECT_FALSE(turret.isTurn_BasePos);
  EXPECT_NEAR(yaw(), 0, 3) << "aimed ahead";
}

}  // namespace
}  // namespace Tests
