/*
 * Sets single gates down over vehicles of level 1 and checks what each kind does to health, to the
 * list of player vehicles and to the outcome of the level. Every test begins in play, since the
 * fixture makes the first touch. Placing a gate also runs a few frames, so its immediate effect
 * can be checked at once, while shrinking, popping back and replacing take further running time.
 */
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/data/assets.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "game/gates/zona_one.h"
#include "game/units/agent_pl.h"
#include "game/units/parts.h"
#include "tests/game/level_test.h"

namespace Tests {
namespace {

/// Gates of the shipped templates on level 1, set down over a player's tank once play has begun.
class Gates : public LevelTest {
 protected:
  void SetUp() override {
    Load("level_01");
    FirstTouch();
  }

  // The index is into the live list, so after a death or a replacement the same number can mean
  // another vehicle.
  Agent& Tank(int i) { return *Registry().ListAgentPL[static_cast<std::size_t>(i)]; }

  /// Sets the gate down at `at` and runs a physics step or two, so the vehicles under it enter.
  ZonaOne& Place(const std::string& kind, Vec3 at) {
    Object& original =
        GetWorld().GetAssets().LoadTemplate("templates/gates/gate_" + kind + ".json");
    Placement placement;
    placement.position = at;
    Object& gate = Named("Game").GetContainer().Instantiate(original, placement);
    Step(3);
    return gate.RequireInChildren<ZonaOne>();
  }
};

TEST_F(Gates, AnUpGateAddsAFullHealthAndGoesAway) {
  Agent& tank = Tank(0);
  tank.healthFuture = 80;  // A shot in the air stays reserved.
  ZonaOne& gate = Place("up", tank.Get_posCenter_Bottom());
  EXPECT_FLOAT_EQ(tank.health, 200);
  // Both numbers rise by the same 100: health goes from 100 to 200 and the future health from 80
  // to 180, which keeps the 20 reserved by the shot.
  EXPECT_FLOAT_EQ(tank.healthFuture, 180);
  EXPECT_FALSE(gate.IsWork());
  // A handle turns false once its object is destroyed, so it can still be asked about the gate
  // when the reference can no longer be used.
  Handle<Object> object(&gate.GetObject());
  // It pops back in over a second, held still meanwhile.
  Run(0.15f);
  EXPECT_GT(std::abs(tank.GetObject().LocalScale().x - 1), 0.1f);
  Run(0.5f);
  EXPECT_TRUE(tank.rigidbodyAgent->IsKinematic());
  // The three runs add up to 1.2 s, a little past the one second that the gate and the vehicle
  // take.
  Run(0.55f);
  EXPECT_FALSE(object) << "it shrinks for a second and is gone";
  EXPECT_NEAR(tank.GetObject().LocalScale().x, 1, 1e-4) << "the vehicle has popped back in";
  EXPECT_FALSE(tank.rigidbodyAgent->IsKinematic());
}

TEST_F(Gates, ARepairGateWorksInHundredsAndPassesOverWholeOnes) {
  struct Case {
    float health;
    float repaired;  // 0: the vehicle passes untouched and the gate stays.
  };
  // Health goes up to the next hundred, but a vehicle short of one by 1 or less counts as whole:
  // 99 and 299.5 pass, 97.9 becomes 100, and 100.5, just over a hundred, goes all the way to 200.
  const Case cases[] = {{100, 0},      {99, 0},      {200, 0},  {299.5f, 0},
                        {100.5f, 200}, {97.9f, 100}, {50, 100}, {250, 300}};
  for (const Case& c : cases) {
    Agent& tank = Tank(0);
    tank.health = tank.healthFuture = c.health;
    ZonaOne& gate = Place("repair", tank.Get_posCenter_Bottom());
    if (c.repaired == 0) {
      EXPECT_FLOAT_EQ(tank.health, c.health) << c.health;
      EXPECT_TRUE(gate.IsWork()) << c.health;
    } else {
      EXPECT_FLOAT_EQ(tank.health, c.repaired) << c.health;
      EXPECT_FLOAT_EQ(tank.healthFuture, c.repaired) << c.health;
      EXPECT_FALSE(gate.IsWork()) << c.health;
    }
    // A gate that was passed over is still working, and would repair the tank as soon as the next
    // case lowered its health.
    gate.GetObject().Destroy();
    Step();
  }
}

// Of target radius 3, a tank's copy stands three radii toward the gate, any other vehicle's two.
TEST_F(Gates, ACopyGatePlacesTheCopyBesideTheVehicleTowardTheGate) {
  struct Case {
    TypeArm type;
    float apart;
  };
  for (const Case& c : {Case{TypeArm::Tank, 9}, Case{TypeArm::Car, 6}}) {
    Agent& vehicle = c.type == TypeArm::Tank
                         ? Tank(0)
                         : *Registry().CloneAgentPL(Tank(0), TypeArm::Car, Vec3(-20, 0, -20));
    // Counted after the Car has been cloned, so that one more means the gate's copy alone.
    const std::size_t before = Registry().ListAgentPL.size();
    const Vec3 base = vehicle.Get_posCenter_Bottom();
    // The gate stands one unit off the vehicle's centre to give a clear direction toward it, here
    // +z, which is why only z is expected to change.
    Place("x", base + Vec3(0, 0, 1));
    ASSERT_EQ(Registry().ListAgentPL.size(), before + 1) << NameOf(c.type);
    Agent& copy = *Registry().ListAgentPL.back();
    EXPECT_EQ(copy.typeArm, c.type);
    EXPECT_NEAR(copy.Get_posCenter_Bottom().z, base.z + c.apart, 0.3f) << NameOf(c.type);
    EXPECT_NEAR(copy.Get_posCenter_Bottom().x, base.x, 0.3f) << NameOf(c.type);
    EXPECT_EQ(copy.statusAgenta, StatusAgenta::stand) << "the copy joins play at once";
  }
}

// A vehicle driving into a gate is stopped there, and the gate says so with a bubble.
TEST_F(Gates, AGateStopsTheVehicleThatDrivesInWithASound) {
  Agent& tank = Tank(0);
  tank.agentMove->LetsGo(tank.Get_posCenter_Bottom() + Vec3(0, 0, 30));
  Run(0.5f);
  ASSERT_EQ(tank.statusAgenta, StatusAgenta::move);
  Place("up", tank.Get_posCenter_Bottom());
  EXPECT_EQ(tank.statusAgenta, StatusAgenta::stand);
  int bubbles = 0;
  for (const Handle<AudioSource>& source : GetWorld().FindAll<AudioSource>())
    if (source->IsPlaying() && source->clip && source->clip->Name() == "sounds/bubble.wav") {
      ++bubbles;
      EXPECT_FLOAT_EQ(source->volume, 0.8f);
    }
  EXPECT_EQ(bubbles, 1);
}

TEST_F(Gates, AChangeGateOnTheLastVehicleReplacesItWithoutLosing) {
  // With the other tank dead, retiring this one could leave the player without a vehicle and end
  // the level as lost.
  Tank(1).MinusHealth(10000);
  Agent& tank = Tank(0);
  Handle<Agent> old(&tank);
  Place("change", tank.Get_posCenter_Bottom());
  Run(0.4f);
  EXPECT_EQ(State().stateGame, StateGame::Game);
  ASSERT_EQ(Registry().ListAgentPL.size(), 1u);
  EXPECT_EQ(Registry().ListAgentPL[0]->typeArm, TypeArm::Car);
  // The replaced vehicle is switched off rather than destroyed, so its handle still holds and its
  // last state can be read.
  ASSERT_TRUE(old);
  EXPECT_FALSE(old->GetObject().IsActive());
  EXPECT_EQ(old->statusAgenta, StatusAgenta::die);
  EXPECT_FALSE(old->isNeedBoobForDie) << "retired without a burst";
}

TEST_F(Gates, AVehicleKilledWhileAChangeGateShrinksItIsNotReplaced) {
  Tank(1).MinusHealth(10000);
  Agent& tank = Tank(0);
  Place("change", tank.Get_posCenter_Bottom());
  tank.MinusHealth(10000);
  EXPECT_EQ(State().stateGame, StateGame::Lost);
  // Longer than the 0.4 s after which the test above finds its replacement, so a copy still on its
  // way would have appeared by now.
  Run(0.5f);
  EXPECT_TRUE(Registry().ListAgentPL.empty()) << "no living copy with no health";
}

TEST_F(Gates, OnlyTheFirstOfTwoVehiclesEnteringTogetherIsServed) {
  Tank(0).GetObject().SetPosition({-3.2f, 0, -20});
  Tank(1).GetObject().SetPosition({3.2f, 0, -20});
  Step();
  Place("up", {0, 0, -20});
  // Either tank may be the first to enter, so the test adds up both results and asks for exactly
  // one.
  const int served = (Tank(0).health == 200) + (Tank(1).health == 200);
  EXPECT_EQ(served, 1);
}

TEST_F(Gates, EnemiesPassThroughUntouched) {
  Agent& enemy = *Registry().ListAgentEnemy[0];
  ZonaOne& gate = Place("up", enemy.Get_posCenter_Bottom());
  EXPECT_FLOAT_EQ(enemy.health, enemy.healthFULL);
  // The gate must not be used up either, or an enemy crossing it would take it away from the
  // player.
  EXPECT_TRUE(gate.IsWork());
}

}  // namespace
}  // namespace Tests
