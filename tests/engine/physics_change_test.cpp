/*
 * Changes bodies and colliders while the simulation runs: their scale, parent, active state,
 * supports, mesh and even values that are not finite. After each change the tests look at both
 * sides of the engine, the positions of objects and what a ray from above hits. Several rays are
 * cast straight after a change with no step between, so queries must already see the new state.
 * The last two tests check drawing between steps and rays against a very wide box.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/tween/object_tweens.h"
#include "engine/tween/tween.h"
#include "tests/engine/physics_probe.h"

namespace Tests {
namespace {

class PhysicsChange : public PhysicsTest {};

TEST_F(PhysicsChange, BodiesAndTriggersSurviveScalingToZeroAndBack) {
  LoadOnGround(R"(
    {"name": "Tank", "position": [0, 0.5, 0], "components": {"Rigidbody": {}},
     "children": [{"name": "Hull", "components": {"BoxCollider": {}}},
                  {"name": "Turret", "position": [0, 0.7, 0],
                   "components": {"SphereCollider": {"radius": 0.3}}}]},
    {"name": "Crate", "position": [3, 0.5, 0], "components": {"Rigidbody": {}, "BoxCollider": {}}},
    {"name": "Gate", "position": [-3, 0.5, 0], "components": {
       "BoxCollider": {"isTrigger": true}, "ContactProbe": {}}})");
  Run(0.5f);
  // The gate's pop-in: kinematic at zero scale, growing back over a second.
  Rigidbody& tank = The<Rigidbody>("Tank");
  // The tank is kinematic while it has no size, but the crate stays dynamic, so both kinds of body
  // go through zero scale.
  tank.SetKinematic(true);
  Named("Tank").SetLocalScale(kZero);
  Named("Crate").SetLocalScale(kZero);
  Named("Gate").SetLocalScale(kZero);
  Run(0.5f);
  // A scale of zero leaves nothing to divide by, so a careless conversion would turn up here as
  // infinity or NaN. Turret is included because its place depends on the scale of its parent.
  for (const char* name : {"Tank", "Turret", "Crate"}) {
    EXPECT_TRUE(IsFinite(Named(name).Position())) << name;
  }
  EXPECT_TRUE(IsFinite(The<Rigidbody>("Crate").Velocity()));
  for (int frame = 1; frame <= 60; ++frame) {
    // The scale grows from 1/60 to exactly 1 in the last frame, so the colliders are reshaped in
    // each of the 60 frames.
    const Vec3 scale(frame / 60.0f);
    for (const char* name : {"Tank", "Crate", "Gate"}) Named(name).SetLocalScale(scale);
    Step();
  }
  tank.SetKinematic(false);
  Run(1);
  EXPECT_NEAR(Named("Tank").Position().y, 0.5f, 0.05f);
  // Turret keeps its local offset of 0.7 above a tank resting at 0.5. With its radius of 0.3 the
  // top is at 1.5, where the ray below must meet it.
  EXPECT_NEAR(Named("Turret").Position().y, 1.2f, 0.05f);
  EXPECT_NEAR(Named("Crate").Position().y, 0.5f, 0.05f);
  EXPECT_TRUE(IsFinite(tank.Velocity()));
  EXPECT_TRUE(IsFinite(tank.AngularVelocity()));
  const auto hit = GetPhysics().Raycast({0, 5, 0}, -kUp);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->GetObject().Name(), "Turret");
  EXPECT_NEAR(hit->point.y, 1.5f, 0.01f);
  // The grown gate finds the crate pushed against it, or at least meets casts again.
  EXPECT_EQ(GetPhysics().Raycast({-3, 5, 0}, -kUp)->GetObject().Name(), "Gate");
  The<ContactProbe>("Gate").Take();
}

TEST_F(PhysicsChange, ReparentingMovesAColliderIntoAndOutOfABody) {
  LoadOnGround(R"(
    {"name": "Cart", "position": [0, 3, 0], "components": {"Rigidbody": {}, "BoxCollider": {}}},
    {"name": "Plank", "position": [0, 3, 2], "components": {"BoxCollider": {}}})");
  Object& plank = Named("Plank");
  EXPECT_EQ(The<BoxCollider>("Plank").AttachedRigidbody(), nullptr);

  // Changing the parent keeps the plank's place in the world, 2 units from the cart along z, and
  // that offset must still hold after the fall.
  plank.SetParent(&Named("Cart"));
  EXPECT_EQ(The<BoxCollider>("Plank").AttachedRigidbody(), &The<Rigidbody>("Cart"));
  Run(2);
  // It fell with the cart and came to stand beside it.
  EXPECT_NEAR(plank.Position().y, 0.5f, 0.05f);
  EXPECT_NEAR(plank.Position().z - Named("Cart").Position().z, 2, 1e-3f);

  plank.SetParent(nullptr);
  EXPECT_EQ(The<BoxCollider>("Plank").AttachedRigidbody(), nullptr);
  // The cart drives off along x. The plank must stay behind, since its collider is now fixed and
  // belongs to no body.
  The<Rigidbody>("Cart").SetVelocity({5, 0, 0});
  Run(1);
  EXPECT_NEAR(plank.Position().x, 0, 1e-4f);
  EXPECT_GT(Named("Cart").Position().x, 1);
  EXPECT_EQ(GetPhysics().Raycast({0, 5, 2}, -kUp)->GetObject().Name(), "Plank");

  // A body that is taken away leaves its colliders fixed where they are.
  plank.SetParent(&Named("Cart"));
  Named("Cart").Require<Rigidbody>().Destroy();
  Step();
  EXPECT_EQ(The<BoxCollider>("Plank").AttachedRigidbody(), nullptr);
  // The place is read after the body has gone, because the plank may have been carried along x
  // with the cart.
  const float x = plank.Position().x;
  Run(1);
  EXPECT_NEAR(plank.Position().x, x, 1e-4f);
}

TEST_F(PhysicsChange, ANestedKinematicBodyIsCarriedAlongByItsParent) {
  LoadOnGround(R"({"name": "Tank", "position": [0, 0.5, 0], "components": {"Rigidbody": {},
                     "BoxCollider": {"size": [2, 1, 2]}},
                   "children": [{"name": "Track", "position": [0, 1, 0], "components": {
                     "Rigidbody": {"isKinematic": true},
                     "BoxCollider": {"size": [1, 0.4, 1], "isTrigger": true, "enabled": false},
                     "ContactProbe": {}}}]})");
  Rigidbody& tank = The<Rigidbody>("Tank");
  for (int step = 0; step < 100; ++step) {
    // The forward speed is set again before each step to make up for friction, while the vertical
    // speed is left to gravity and contact. 100 steps of 0.02 at 5 units/s come to 10 units.
    tank.SetVelocity({0, tank.Velocity().y, 5});
    Step(1, Time::kPhysicsStep);
  }
  ASSERT_GT(Named("Tank").Position().z, 9);
  // The tank dies: it stops, and the track flies off from where the tank is now.
  tank.SetKinematic(true);
  BoxCollider& track = The<BoxCollider>("Track");
  track.SetTrigger(false);
  track.SetEnabled(true);
  The<Rigidbody>("Track").SetKinematic(false);
  The<Rigidbody>("Track").AddForce({0, 2, 0}, ForceMode::VelocityChange);
  // No step has run since the track was enabled, so the query itself has to know its current
  // place.
  EXPECT_EQ(GetPhysics().Raycast({0, 5, Named("Tank").Position().z}, -kUp)->GetObject().Name(),
            "Track");
  Run(2);
  EXPECT_NEAR(Named("Track").Position().z, Named("Tank").Position().z, 0.5f);
  // The tank's top is at 1 and the track is 0.4 high, so its centre comes to rest at 1.2.
  EXPECT_NEAR(Named("Track").Position().y, 1.2f, 0.05f);
}

TEST_F(PhysicsChange, ABodyInsideAnotherMovesOnItsOwn) {
  LoadObjects(R"([{"name": "Rider", "position": [0, 2, 0], "components": {
                    "Rigidbody": {"useGravity": false}, "SphereCollider": {}}}])");
  // The outer body joins after the inner one.
  Object& carrier = GetWorld().CreateObject("Carrier");
  carrier.Add<Rigidbody>([](Rigidbody& body) { body.SetUseGravity(false); });
  carrier.Add<BoxCollider>();
  Named("Rider").SetParent(&carrier);
  The<Rigidbody>("Carrier").SetVelocity({0, 0, 3});
  The<Rigidbody>("Rider").SetVelocity({1, 0, 0});
  Run(1);
  EXPECT_NEAR(carrier.Position().z, 3, 0.05f);
  EXPECT_NEAR(Named("Rider").Position().x, 1, 0.01f);
  // In one second the carrier moves 3 units along z. The rider is its child but has a dynamic
  // body, so it follows its own velocity along x and stays at z = 0.
  EXPECT_NEAR(Named("Rider").Position().z, 0, 1e-3f);
}

TEST_F(PhysicsChange, ABodyThatComesBackStartsAtRestWhereItsObjectIs) {
  LoadOnGround(R"({"name": "Shell", "position": [0, 5, 0],
                   "components": {"Rigidbody": {"useGravity": false}, "SphereCollider": {}}})");
  Rigidbody& shell = The<Rigidbody>("Shell");
  shell.SetVelocity({0, 0, 10});
  Run(0.5f);
  EXPECT_NEAR(Named("Shell").Position().z, 5, 0.1f);

  Named("Shell").SetActive(false);
  Named("Shell").SetPosition({0, 5, 0});
  // Pushed while inactive: the change of 4 must be kept for later but not move the shell now.
  shell.AddForce({0, 0, 4}, ForceMode::VelocityChange);
  Run(0.5f);
  EXPECT_NEAR(Named("Shell").Position().z, 0, 1e-4f);
  EXPECT_EQ(GetPhysics().Raycast({0, 10, 0}, -kUp)->GetObject().Name(), "Ground");

  // What was given while it was away is all it has.
  Named("Shell").SetActive(true);
  EXPECT_EQ(GetPhysics().Raycast({0, 10, 0}, -kUp)->GetObject().Name(), "Shell");
  Run(0.5f);
  // Half a second at 4 units/s gives 2 units. Had the old speed of 10 survived, the shell would be
  // at 7.
  EXPECT_NEAR(Named("Shell").Position().z, 2, 0.1f);
}

TEST_F(PhysicsChange, SleepingBodiesWakeWhenWhatHoldsThemGoes) {
  LoadOnGround(R"(
    {"name": "Shelf", "position": [0, 2, 0], "components": {"BoxCollider": {"size": [2, 0.2, 2]}}},
    {"name": "Table", "position": [4, 2, 0], "components": {"BoxCollider": {"size": [2, 0.2, 2]}}},
    {"name": "Crate", "position": [0, 2.6, 0], "components": {"Rigidbody": {}, "BoxCollider": {}}},
    {"name": "Box", "position": [4, 2.6, 0], "components": {"Rigidbody": {}, "BoxCollider": {}}})");
  // Both boxes must be asleep first, or the test would not show that losing the support wakes
  // them. They start at 2.6, exactly on supports whose tops are at 2.1.
  ASSERT_TRUE(RunUntil(
      [&] { return The<Rigidbody>("Crate").IsSleeping() && The<Rigidbody>("Box").IsSleeping(); }));
  // One support is switched off and the other is moved away, two separate ways to end a contact. A
  // box that is not woken would stay hanging at 2.6.
  Named("Shelf").SetActive(false);
  Named("Table").SetPosition({4, 2, 10});
  Run(1.5f);
  EXPECT_NEAR(Named("Crate").Position().y, 0.5f, 0.05f);
  EXPECT_NEAR(Named("Box").Position().y, 0.5f, 0.05f);
}

TEST_F(PhysicsChange, NumbersThatAreNotFiniteDoNotSpoilTheWorld) {
  LoadOnGround(R"(
    {"name": "Crate", "position": [0, 0.5, 0], "components": {"Rigidbody": {}, "BoxCollider": {}}},
    {"name": "Wild", "position": [0, 1.5, 0], "components": {"Rigidbody": {},
       "SphereCollider": {}}},
    {"name": "Shard", "position": [3, 1, 0], "components": {"Rigidbody": {},
       "MeshCollider": {"convex": true}}})");
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // A fragment of a piece scaled to zero on one axis gets points at infinity.
  The<MeshCollider>("Shard").SetMesh(
      {{-0.5f, 0, 0}, {0.5f, 0, 0}, {0, -0.5f, 0}, {0, 0.5f, 0}, {0, 0, inf}, {0, 0, -0.5f}}, {});
  // Wild starts on top of the crate, touching it, so a bad number in its state could spread
  // through the contact. Velocity, drag, force and radius are each given one.
  The<Rigidbody>("Wild").SetVelocity({nan, 0, 0});
  The<Rigidbody>("Wild").SetDrag(nan);
  The<Rigidbody>("Wild").AddForce({0, inf, 0});
  The<SphereCollider>("Wild").SetRadius(nan);
  Run(2);
  EXPECT_NEAR(Named("Crate").Position().y, 0.5f, 0.05f);
  EXPECT_TRUE(IsFinite(Named("Shard").Position()));
  EXPECT_NEAR(Named("Shard").Position().y, 0.5f, 0.1f);
  // The same through the object's place instead of the body. The final ray passes where Wild stood
  // and must reach the crate.
  Named("Wild").SetPosition({nan, nan, nan});
  Run(0.5f);
  EXPECT_TRUE(IsFinite(Named("Crate").Position()));
  EXPECT_TRUE(IsFinite(The<Rigidbody>("Crate").Velocity()));
  EXPECT_EQ(GetPhysics().Raycast({0, 5, 0}, -kUp)->GetObject().Name(), "Crate");
}

TEST_F(PhysicsChange, AnInterpolatedBodyIsDrawnBetweenItsSteps) {
  LoadObjects(R"([{"name": "Puck", "components": {"Rigidbody": {"useGravity": false,
                   "interpolation": "Interpolate", "velocity": [10, 0, 0]},
                   "SphereCollider": {}}}])");
  Step(1, Time::kPhysicsStep);
  Step(1, Time::kPhysicsStep);
  // Half a step later the puck is drawn halfway from the last step's place to the next's.
  Step(1, Time::kPhysicsStep / 2);
  const float simulated = Named("Puck").Position().x;
  float drawn = 0;
  GetWorld().Draw([&] { drawn = Named("Puck").Position().x; });
  EXPECT_NEAR(simulated, 0.4f, 1e-3f);
  // Halfway between the last two simulated places, 0.2 and 0.4. Drawing puts the place in between
  // on the object only for the callback, and the simulated one is back afterwards.
  EXPECT_NEAR(drawn, 0.3f, 1e-3f);
  EXPECT_NEAR(Named("Puck").Position().x, simulated, 1e-6f);
}

TEST_F(PhysicsChange, RaysMeetAWideGroundWhereItIs) {
  LoadObjects(R"([{"name": "Field", "position": [0, -0.5, 0],
                   "components": {"BoxCollider": {"size": [400, 1, 400]}}}])");
  // The middle, a point well off it, and one a single unit from two edges at 200, all over a
  // surface at height 0.
  for (const Vec3 origin : {Vec3(0, 30, 0), Vec3(150, 30, -120), Vec3(-199, 5, 199)}) {
    const auto hit = GetPhysics().Raycast(origin, -kUp);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->point.y, 0, 0.01f) << origin.x;
  }
}

}  // namespace
}  // namespace Tests
