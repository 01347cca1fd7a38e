/*
 * Checks what objects are told when colliders meet: triggers report entering and leaving, solid
 * contacts report a hit with its details. ContactProbe notes each message as a line, keeps the
 * collisions, and can run a hook in the middle of the call. Take hands over the lines noted so far
 * and empties the list, so each check sees only what came since the last one. Layers, pooled
 * objects and callbacks that destroy things are covered as well.
 */
#include <gtest/gtest.h>

#include "tests/engine/physics_probe.h"

namespace Tests {
namespace {

using Lines = std::vector<std::string>;

class PhysicsContact : public PhysicsTest {};

TEST_F(PhysicsContact, TriggersHearWhatEntersAndLeavesThem) {
  LoadObjects(R"([
    {"name": "Gate", "position": [0, 0, 0], "components": {
       "BoxCollider": {"size": [2, 2, 2], "isTrigger": true}, "ContactProbe": {}}},
    {"name": "Car", "position": [0, 0, -4], "components": {
       "Rigidbody": {"useGravity": false, "velocity": [0, 0, 4]},
       "ContactProbe": {}},
     "children": [{"name": "Hull", "components": {"BoxCollider": {}, "ContactProbe": {}}}]}])");
  // The gate reaches from -1 to 1 along z and the hull 0.5 each way from its centre. Starting at
  // -4 with 4 units/s, the hull enters after about 0.63 seconds and leaves after about 1.38, so
  // the checks at 0.5, 1 and 2 seconds fall before, inside and after.
  Run(0.5f);
  EXPECT_EQ(The<ContactProbe>("Gate").Take(), Lines{});
  Run(0.5f);
  // Both sides hear it: the trigger names the child collider, the body and its collider the gate.
  EXPECT_EQ(The<ContactProbe>("Gate").Take(), Lines{"Enter Hull"});
  EXPECT_EQ(The<ContactProbe>("Car").Take(), Lines{"Enter Gate"});
  EXPECT_EQ(The<ContactProbe>("Hull").Take(), Lines{"Enter Gate"});
  Run(1);
  EXPECT_EQ(The<ContactProbe>("Gate").Take(), Lines{"Exit Hull"});
  EXPECT_EQ(The<ContactProbe>("Car").Take(), Lines{"Exit Gate"});
  // Nothing bumped into the trigger.
  EXPECT_NEAR(The<Rigidbody>("Car").Velocity().z, 4, 1e-4f);
  // Messages from triggers must not be recorded as collisions.
  EXPECT_EQ(The<ContactProbe>("Car").collisions.size(), 0u);
}

TEST_F(PhysicsContact, TriggersFindSleepingAndKinematicBodies) {
  LoadOnGround(R"(
    {"name": "Crate", "position": [0, 0.5, 0], "components": {"Rigidbody": {}, "BoxCollider": {}}},
    {"name": "Lift", "position": [5, 3, 0], "components": {
       "Rigidbody": {"isKinematic": true}, "BoxCollider": {}}},
    {"name": "Zone", "active": false, "position": [0, 0.5, 0], "components": {
       "SphereCollider": {"radius": 1, "isTrigger": true}, "ContactProbe": {}}},
    {"name": "Post", "position": [5, 0.5, 0], "components": {
       "BoxCollider": {"isTrigger": true}, "ContactProbe": {}}})");
  // The zone is switched on around a crate already asleep, which no longer moves and so cannot
  // announce itself.
  ASSERT_TRUE(RunUntil([&] { return The<Rigidbody>("Crate").IsSleeping(); }));
  Named("Zone").SetActive(true);
  Step(2);
  EXPECT_EQ(The<ContactProbe>("Zone").Take(), Lines{"Enter Crate"});
  // Being noticed by a trigger must not wake a body.
  EXPECT_TRUE(The<Rigidbody>("Crate").IsSleeping());

  // The lift is placed straight into the post, with no path through its edge, and still has to be
  // reported.
  Named("Lift").SetPosition({5, 0.5f, 0});
  Step(2);
  EXPECT_EQ(The<ContactProbe>("Post").Take(), Lines{"Enter Lift"});
  // A fixed trigger over the fixed ground hears nothing of it.
  EXPECT_EQ(The<ContactProbe>("Zone").Take(), Lines{});
}

TEST_F(PhysicsContact, LayersThatIgnoreEachOtherPassThrough) {
  Layers& layers = GetWorld().GetProject().layers;
  const int ghost = layers.Number("Broken");
  // Separated before the scene is loaded. Ground and Zone are on the layer that Broken no longer
  // meets, and GameElement is left alone, so the crate lands as usual.
  layers.Separate(ghost, layers.Number("Default"));
  LoadOnGround(R"(
    {"name": "Ghost", "layer": "Broken", "position": [0, 2, 0], "components": {
       "Rigidbody": {}, "BoxCollider": {}, "ContactProbe": {}}},
    {"name": "Crate", "layer": "GameElement", "position": [3, 2, 0], "components": {
       "Rigidbody": {}, "BoxCollider": {}}},
    {"name": "Zone", "position": [0, 0, 0], "components": {
       "BoxCollider": {"size": [1, 1, 1], "isTrigger": true}, "ContactProbe": {}}})");
  Run(1.5f);
  EXPECT_LT(Named("Ghost").Position().y, -1);
  EXPECT_NEAR(Named("Crate").Position().y, 0.5f, 0.05f);
  EXPECT_EQ(The<ContactProbe>("Ghost").Take(), Lines{});
  // The ghost fell right through this trigger, so separated layers exchange no trigger messages
  // either.
  EXPECT_EQ(The<ContactProbe>("Zone").Take(), Lines{});

  // A collider whose object moves to the other layer drops through too.
  Named("Crate").SetLayer(ghost);
  Run(1);
  EXPECT_LT(Named("Crate").Position().y, -1);

  // A query looks at the layers in its mask, whichever layers those meet themselves.
  Named("Ghost").SetPosition({0, 5, 0});
  // Kinematic, so that it stays in the path of the ray.
  The<Rigidbody>("Ghost").SetKinematic(true);
  const auto hit = GetPhysics().Raycast({0, 10, 0}, {0, -1, 0});
  ASSERT_TRUE(hit);
  EXPECT_EQ(&hit->GetObject(), &Named("Ghost"));
  // The mask has each bit set but the ghost's. Triggers are left out because the zone's top at 0.5
  // would otherwise be hit before the ground.
  const auto below =
      GetPhysics().Raycast({0, 10, 0}, {0, -1, 0}, kInfinity,
                           {.layers = ~(LayerMask{1} << ghost), .triggers = Triggers::Ignore});
  ASSERT_TRUE(below);
  EXPECT_EQ(&below->GetObject(), &Named("Ground"));
}

TEST_F(PhysicsContact, ACollisionTellsBothSidesWhoTheyMet) {
  LoadOnGround(R"({"name": "Crate", "position": [0, 2, 0],
                   "components": {"Rigidbody": {"mass": 2}, "ContactProbe": {}},
                   "children": [{"name": "Hull", "components": {"BoxCollider": {}}}]})");
  Named("Ground").Add<ContactProbe>();
  Run(2);

  ContactProbe& crate = The<ContactProbe>("Crate");
  EXPECT_EQ(crate.Take(), Lines{"Hit Ground"});
  // Asserted, since the next line takes the first element.
  ASSERT_EQ(crate.collisions.size(), 1u);
  const Collision& hit = crate.collisions[0];
  // The ground has no body, so the collision's object is that of the collider. On the other side
  // the collider is Hull, but the object is Crate, which carries the body.
  EXPECT_FALSE(hit.rigidbody);
  EXPECT_EQ(&hit.GetObject(), &Named("Ground"));
  ASSERT_FALSE(hit.contacts.empty());
  // The normal points towards the side that is told, up for the crate and down for the ground. The
  // relative velocity changes sign in the same way.
  EXPECT_TRUE(NearlyEqual(hit.contacts[0].normal, kUp)) << hit.contacts[0].normal.y;
  EXPECT_EQ(hit.contacts[0].thisCollider.Get(), &The<BoxCollider>("Hull"));
  EXPECT_NEAR(hit.contacts[0].point.y, 0, 0.05f);
  // It fell 1.5 units: about 5.4 units/s, which the ground sees coming up at it.
  EXPECT_NEAR(hit.relativeVelocity.y, 5.4f, 0.3f);

  ContactProbe& ground = The<ContactProbe>("Ground");
  EXPECT_EQ(ground.Take(), Lines{"Hit Hull"});
  ASSERT_EQ(ground.collisions.size(), 1u);
  EXPECT_EQ(ground.collisions[0].rigidbody.Get(), &The<Rigidbody>("Crate"));
  EXPECT_EQ(&ground.collisions[0].GetObject(), &Named("Crate"));
  EXPECT_TRUE(NearlyEqual(ground.collisions[0].contacts[0].normal, -kUp));
  EXPECT_NEAR(ground.collisions[0].relativeVelocity.y, -5.4f, 0.3f);

  // Resting there is one long touch.
  Run(1);
  // A whole second of rest brings no second hit and no other line.
  EXPECT_EQ(crate.Take(), Lines{});
}

TEST_F(PhysicsContact, APooledShellHitsAgainEachTimeItIsLent) {
  GetWorld().GetAssets().Provide("templates/shell.json", R"({"name": "Shell", "components": {
    "Rigidbody": {"useGravity": false, "mass": 0.1}, "SphereCollider": {"radius": 0.1},
    "ContactProbe": {}}})");
  LoadObjects(R"([{"name": "Wall", "position": [0, 1, 10], "components": {
                    "BoxCollider": {"size": [10, 2, 1]}}}])");
  const Object& shell = GetWorld().GetAssets().LoadTemplate("templates/shell.json");
  std::vector<Object*> pool;
  // Created inactive, so the shells wait in the pool without taking part in the simulation.
  for (int i = 0; i < 2; ++i) pool.push_back(&GetWorld().Instantiate(shell, {.isActive = false}));

  // Each shot lends a free shell, fires it at the wall, and the hit hands it back.
  int hits = 0;
  for (int shot = 0; shot < 4; ++shot) {
    // Four shots take turns with two shells, so each shell is lent twice. The second loan shows
    // that no contact is remembered from the first, which would suppress the hit.
    Object& lent = *pool[shot % 2];
    lent.SetPosition({static_cast<float>(shot) - 2, 1, 0});
    lent.SetActive(true);
    ContactProbe& probe = lent.Require<ContactProbe>();
    probe.hook = [&](ContactProbe& self) {
      ++hits;
      // Switches the shell off while its own hit is still being reported, which is also what ends
      // the wait below.
      self.GetObject().SetActive(false);
    };
    // Set after the shell is active again, with a full new velocity for each shot.
    lent.Require<Rigidbody>().SetVelocity({0, 0, 20});
    ASSERT_TRUE(RunUntil([&] { return !lent.IsActive(); }, 2)) << shot;
    EXPECT_EQ(probe.Take(), Lines{"Hit Wall"});
    // The wall's face is at 9.5 and the shell's radius is 0.1, which gives 9.4. At 20 units/s one
    // step covers 0.4, and the tolerance allows for about that much.
    EXPECT_NEAR(lent.Position().z, 9.4f, 0.45f) << shot;
  }
  EXPECT_EQ(hits, 4);
}

TEST_F(PhysicsContact, AFastSmallShellDoesNotPassThroughAThinWall) {
  LoadObjects(R"([
    {"name": "Wall", "position": [0, 1, 10], "components": {"BoxCollider": {"size": [10, 2, 0.2]}}},
    {"name": "Shell", "position": [0, 1, 0], "components": {
       "Rigidbody": {"useGravity": false, "mass": 0.1, "velocity": [0, 0, 80]},
       "SphereCollider": {"radius": 0.1}, "ContactProbe": {}}}])");
  // At 80 units/s the shell moves 1.6 units per step, while wall and shell together are only 0.4
  // thick. Testing for overlap at the end of each step could miss the wall.
  Run(0.5f);
  EXPECT_EQ(The<ContactProbe>("Shell").Take(), Lines{"Hit Wall"});
  EXPECT_LT(Named("Shell").Position().z, 10);
}

TEST_F(PhysicsContact, CallbacksMayDeactivateAndDestroyAnything) {
  LoadOnGround(R"(
    {"name": "Selfish", "position": [-4, 1, 0], "components": {
       "Rigidbody": {}, "BoxCollider": {}, "ContactProbe": {}}},
    {"name": "Spoiler", "position": [0, 1, 0], "components": {
       "Rigidbody": {}, "BoxCollider": {}, "ContactProbe": {}}},
    {"name": "Vanisher", "position": [4, 1, 0], "components": {
       "Rigidbody": {}, "BoxCollider": {}, "ContactProbe": {}}},
    {"name": "Gate", "position": [8, 0.5, 0], "components": {
       "BoxCollider": {"isTrigger": true}, "ContactProbe": {}}},
    {"name": "Visitor", "position": [8, 2, 0], "components": {
       "Rigidbody": {}, "SphereCollider": {}, "ContactProbe": {}}})");
  // With a probe on the ground as well, both sides of each landing have someone to tell, even
  // after the first one's hook has removed an object.
  Named("Ground").Add<ContactProbe>();
  // Each reaction comes in the middle of telling both sides.
  The<ContactProbe>("Selfish").hook = [](ContactProbe& probe) { probe.GetObject().Destroy(); };
  // The three boxes have the same half unit to fall, so they land at about the same time, and the
  // ground may vanish while other landings are still to be reported.
  The<ContactProbe>("Spoiler").hook = [this](ContactProbe&) { Named("Ground").SetActive(false); };
  The<ContactProbe>("Vanisher").hook = [](ContactProbe& probe) {
    probe.GetObject().SetActive(false);
    probe.GetObject().Destroy();
  };
  The<ContactProbe>("Gate").hook = [this](ContactProbe& probe) {
    // Relies on the probe noting its line before it calls the hook.
    if (probe.lines.back() == "Enter Visitor") Named("Visitor").Destroy();
    probe.GetObject().SetActive(false);
  };
  Run(1);
  // Looking up a destroyed object by name throws, while one that is only inactive is still found.
  EXPECT_THROW(Named("Selfish"), Error);
  EXPECT_THROW(Named("Vanisher"), Error);
  EXPECT_THROW(Named("Visitor"), Error);
  EXPECT_FALSE(Named("Gate").IsActive());
  EXPECT_FALSE(Named("Ground").IsActive());

  // With the ground gone the spoiler falls, and a ground that comes back is met again.
  Run(0.5f);
  EXPECT_LT(Named("Spoiler").Position().y, 0.3f);
  // The hook must go before the ground returns, or the next landing would switch it off again.
  The<ContactProbe>("Spoiler").hook = nullptr;
  Named("Spoiler").SetPosition({0, 2, 0});
  // The spoiler has been falling, and without this it would carry that speed into the new drop.
  The<Rigidbody>("Spoiler").SetVelocity(kZero);
  Named("Ground").SetActive(true);
  // Throws away the lines of the first landing, so that the hit expected below can only come from
  // the ground's return.
  The<ContactProbe>("Spoiler").Take();
  Run(1.5f);
  EXPECT_EQ(The<ContactProbe>("Spoiler").Take(), Lines{"Hit Ground"});
  EXPECT_NEAR(Named("Spoiler").Position().y, 0.5f, 0.05f);
}

}  // namespace
}  // namespace Tests
