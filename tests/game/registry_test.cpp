/*
 * Plays small battles to check how damage, the unit lists, copying and the level's end state
 * depend on each other. Most cases build a level from unit descriptions, call Begin, deal damage
 * through MinusHealth and then read the registry and stateGame. The RegistryInPlay case loads
 * level_01 instead and also works it through pointer input. Listeners are attached before the
 * damage, since deaths are reported during the call, and their handles are disposed while the
 * listeners still exist.
 */
#include "engine/physics/rigidbody.h"
#include "game/units/technic.h"
#include "game/units/technic_turret.h"
#include "tests/game/battle_test.h"

namespace Tests {
namespace {

using RegistryTest = BattleTest;

// The first death settles the result. With Pl killed first the state is Lost, and the enemy's
// death right after must neither turn it into Win nor notify again.
TEST_F(RegistryTest, TheLastTwoUnitsDyingTogetherLoseTheLevelWhicheverDiesSecond) {
  struct Case {
    const char* first;
    StateGame state;
  };
  for (const Case& c : {Case{"Pl", StateGame::Lost}, Case{"Enemy", StateGame::Win}}) {
    LoadLevel(Unit("Pl", "tank_pl", {0, 0, 0}) + "," + Unit("Enemy", "tank_enemy", {0, 0, 60}));
    Begin();
    std::vector<StateGame> heard;
    struct Listener : Battle::IOnChangeStateGame {
      // A local class cannot use the enclosing function's automatic variables, so the vector is
      // reached through a pointer that must be set before the listener is added.
      std::vector<StateGame>* heard;
      void Do(Corvane::On<Battle::IOnChangeStateGame>, StateGame, StateGame to) override {
        heard->push_back(to);
      }
    } listener;
    listener.heard = &heard;
    Corvane::ObserverHandlePtr handle;
    State().OnChangeStateGame.Add(handle, listener);
    Agent& first = Unit(c.first);
    // The string_view makes this compare text; two const char* would compare addresses.
    Agent& second = Unit(std::string_view(c.first) == "Pl" ? "Enemy" : "Pl");
    first.MinusHealth(100);
    // No frame runs between the two deaths, so the result cannot depend on a step in between.
    second.MinusHealth(100);
    EXPECT_EQ(State().stateGame, c.state) << c.first;
    EXPECT_EQ(heard, std::vector<StateGame>{c.state}) << "one end only";
    EXPECT_TRUE(Registry().ListAgentPL.empty());
    EXPECT_TRUE(Registry().ListAgentEnemy.empty());
    EXPECT_FALSE(first.isAlive);
    EXPECT_TRUE(first.rigidbodyAgent->IsKinematic());
    handle->Dispose();
    Run(1);
    // The next pass loads the same unit names again, so this world has to go first.
    DropWorld();
  }
}

TEST_F(RegistryTest, ALevelEndsOnlyDuringPlay) {
  LoadLevel(Unit("Pl", "tank_pl", {0, 0, 0}) + "," + Unit("Enemy", "truck_enemy", {0, 0, 60}));
  Unit("Enemy").MinusHealth(100);
  EXPECT_EQ(State().stateGame, StateGame::BeginSkrin) << "the last enemy died before play";
  Begin();
  // Play still starts with the only enemy dead: the early death is not turned into a win
  // afterwards.
  EXPECT_EQ(State().stateGame, StateGame::Game);
}

TEST_F(RegistryTest, ADeadUnitFallsApartAndBurstsOnce) {
  // The second enemy keeps the level open, so the state can still be Game after the first one's
  // death.
  LoadLevel(Unit("Pl", "tank_pl", {0, 0, 0}) + "," + Unit("Enemy", "truck_enemy", {0, 0, 60}) +
            "," + Unit("Other", "truck_enemy", {20, 0, 60}));
  Begin();
  Agent& truck = Unit("Enemy");
  // Whoever hears of the death hears it while the unit is still listed and whole.
  struct Listener : Battle::IOnChangeStatusAgenta {
    AgentMM* registry = nullptr;
    Agent* unit = nullptr;
    // Stays -1 if the death is never heard; 0 means heard but no longer listed, 1 listed once, 2
    // listed twice.
    int listedAtDeath = -1;
    void Do(Corvane::On<Battle::IOnChangeStatusAgenta>, StatusAgenta, StatusAgenta to) override {
      if (to != StatusAgenta::die) return;
      listedAtDeath = 0;
      for (const Handle<Agent>& listed : registry->ListAgentEnemy)
        listedAtDeath += listed.Get() == unit;
    }
  } listener;
  listener.registry = &Registry();
  listener.unit = &truck;
  Corvane::ObserverHandlePtr handle;
  truck.OnChangeStatusAgenta.Add(handle, listener);
  truck.MinusHealth(30);
  EXPECT_EQ(truck.statusAgenta, StatusAgenta::stand);
  // The two hits add up to 100: after 30 the truck still stands, and the next 70 take it to 0,
  // which already counts as dead.
  truck.MinusHealth(70);
  EXPECT_EQ(truck.statusAgenta, StatusAgenta::die);
  EXPECT_EQ(listener.listedAtDeath, 1) << "heard before it leaves the registry";
  handle->Dispose();
  EXPECT_EQ(truck.health, 0);
  Run(0.5f);
  int booms = 0;
  for (const auto& child : Named("Pool").Children()) {
    // Inactive children are skipped, so only bursts now showing are counted.
    if (child->Name() != "Boom1" || !child->IsActive()) continue;
    ++booms;
    EXPECT_EQ(child->LocalScale(), Vec3(1)) << "a death's burst is full size";
  }
  EXPECT_EQ(booms, 1);
  EXPECT_GT(Named("Enemy/Body/Hull").Position().y, 0.5f) << "the hull is thrown";
  // Neither more damage nor a direct status change may have an effect after death: health stays at
  // 0 instead of going to -10.
  truck.MinusHealth(10);
  truck.ChangeStatusAgenta(StatusAgenta::stand);
  EXPECT_EQ(truck.statusAgenta, StatusAgenta::die) << "a dead unit stays dead";
  EXPECT_EQ(truck.health, 0);
  EXPECT_EQ(State().stateGame, StateGame::Game);
}

TEST_F(RegistryTest, ACopyCarriesTheOldUnitsHealthAndPopsIn) {
  LoadLevel(Unit("Pl", "tank_pl", {0, 0, 0}, 60) + "," + Unit("Enemy", "truck_enemy", {0, 0, 60}));
  Begin();
  Agent& old = Unit("Pl");
  // The 60 given to Unit is not its health: 63 lost from 100 leaves the 37 that the copy must take
  // over.
  old.MinusHealth(63);
  Agent* copy = Registry().CloneAgentPL(old, TypeArm::Car, {9, 0, 0});
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->typeArm, TypeArm::Car);
  EXPECT_LT(glm::distance(copy->Get_posCenter_Bottom(), Vec3(9, 0, 0)), 1e-3f);
  EXPECT_LT(glm::distance(copy->GetObject().Forward(), old.GetObject().Forward()), 1e-3f)
      << "turned as the old unit";
  EXPECT_EQ(copy->statusAgenta, StatusAgenta::stand);
  EXPECT_EQ(copy->health, 37);
  EXPECT_EQ(copy->healthFuture, 37);
  EXPECT_EQ(copy->healthFULL, 100);
  // Copying adds to the list and leaves the old unit in it.
  EXPECT_EQ(Registry().ListAgentPL.size(), 2u);
  EXPECT_TRUE(copy->rigidbodyAgent->IsKinematic());
  EXPECT_LT(copy->GetObject().LocalScale().x, 0.5f);
  float largest = 0;
  // The scale is sampled every frame because the overshoot is brief; a look at the end alone would
  // see only the final size of 1.
  for (float t = 0; t < 1.2f; t += kFrame) {
    Step();
    largest = std::max(largest, copy->GetObject().LocalScale().x);
  }
  EXPECT_GT(largest, 1.05f) << "it springs past its size as it pops in";
  EXPECT_FALSE(copy->rigidbodyAgent->IsKinematic());
  EXPECT_NEAR(copy->GetObject().LocalScale().x, 1, 1e-3f);
  // A unit of the other side yields no copy, even for a type that has a template.
  EXPECT_EQ(Registry().CloneAgentPL(Unit("Enemy"), TypeArm::Car, kZero), nullptr);
  // Of two templates of one type, the later in the list is copied.
  for (const Handle<Agent>& original : Registry().agentsPL)
    if (original->typeArm == TypeArm::Truck) original->typeArm = TypeArm::Car;
  Agent* later = Registry().CloneAgentPL(old, TypeArm::Car, {-9, 0, 0});
  ASSERT_NE(later, nullptr);
  EXPECT_EQ(dynamic_cast<Battle::TechnicTurret_Car*>(later->technic->technicTurret.Get()), nullptr)
      << "the truck's template, listed after the car's";
  copy->MinusHealth(100);
  EXPECT_EQ(Registry().CloneAgentPL(*copy, TypeArm::Tank, kZero), nullptr) << "a dead one";
}

}  // namespace
}  // namespace Tests

#include "game/route/controll_mm.h"
#include "game/units/agent_pl.h"
#include "tests/game/level_test.h"

namespace Tests {
namespace {

using RegistryInPlay = LevelTest;

// A gate's copy of a type with no arms table fails as it starts. Nothing that later touches the
// half-made unit may fail: it is off the registry, so no touch, search or shot finds it, and it
// holds no level open.
TEST_F(RegistryInPlay, AUnitThatFailedToStartIsLeftOutAndCanBeTouchedSafely) {
  Load("level_01");
  FirstTouch();
  Agent& tank = *Registry().ListAgentPL[0];
  // Retyping the car's template gives CloneAgentPL a match for not_, so the call gets as far as
  // starting a unit and fails there.
  for (const Handle<Agent>& original : Registry().agentsPL)
    if (original->typeArm == TypeArm::Car) original->typeArm = TypeArm::not_;
  const Vec3 at = tank.Get_posCenter_Bottom() + Vec3(-7, 0, 0);
  EXPECT_NE(ErrorFrom([&] { Registry().CloneAgentPL(tank, TypeArm::not_, at); }), "");
  Agent* failed = nullptr;
  // The call above ends in an error and hands back no pointer, so the half-made unit is looked up
  // in the world by its type.
  for (const Handle<Agent>& unit : GetWorld().FindAll<Agent>())
    if (unit->typeArm == TypeArm::not_) failed = unit.Get();
  ASSERT_NE(failed, nullptr);
  EXPECT_EQ(Registry().ListAgentPL.size(), 2u) << "the failed copy is not listed";
  EXPECT_FALSE(failed->isAlive);

  // A touch right on it, a drag, and the release.
  Down(PixelOf(at));
  Step();
  EXPECT_NE(static_cast<Agent*>(The<ControllMM>("Game").ActiveVehicle().Get()), failed);
  Move(PixelOf(at + Vec3(0, 0, 5)));
  Step();
  Up(PixelOf(at + Vec3(0, 0, 5)));
  Run(1);
  Registry().GoGoGo();
  failed->GoGoGo();
  // The status stays not_ rather than turning to die, so damage does not run the unit through a
  // death.
  failed->MinusHealth(1000);
  EXPECT_EQ(failed->statusAgenta, StatusAgenta::not_);
  EXPECT_EQ(State().stateGame, StateGame::Game);
  EXPECT_EQ(Registry().CloneAgentPL(*failed, TypeArm::Tank, at), nullptr);
  EXPECT_NE(ErrorFrom([&] { failed->tableArm(); }), "") << "a clear error, not a crash";

  // Walks a copy of the list, because each death takes a unit out of ListAgentPL and would upset a
  // loop over the list itself.
  for (const Handle<Agent>& unit : std::vector(Registry().ListAgentPL)) unit->MinusHealth(10000);
  EXPECT_EQ(State().stateGame, StateGame::Lost) << "the failed copy holds no level open";
}

}  // namespace
}  // namespace Tests
