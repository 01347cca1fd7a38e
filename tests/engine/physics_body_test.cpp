/*
 * Runs bodies through gravity, forces, friction and joined colliders, and compares where they end
 * up with figures worked out by hand. A test loads its objects from JSON, changes them through
 * Rigidbody or Object calls, advances time with Run or Step, then reads positions and velocities
 * back. Tolerances cover the error of fixed steps of 0.02 seconds and slight overlap at contacts.
 * Unit boxes rest with their centre at 0.5, because the top of the ground lies at height 0.
 */
#include <gtest/gtest.h>

#include "engine/physics/physic_material.h"
#include "tests/engine/physics_probe.h"

namespace Tests {
namespace {

class PhysicsBody : public PhysicsTest {};

TEST_F(PhysicsBody, ABoxFallsOntoTheGroundAndComesToRest) {
  LoadOnGround(R"({"name": "Crate", "position": [0, 3, 0],
                   "components": {"Rigidbody": {}, "BoxCollider": {}}})");
  Rigidbody& crate = The<Rigidbody>("Crate");

  Run(0.5f);
  const float fallen = 3 - crate.Position().y;
  // Half a second of free fall is 9.81 / 2 × 0.5² = 1.23 units.
  EXPECT_NEAR(fallen, 1.23f, 0.08f);
  // The exact speed after half a second is 9.81 × 0.5 = 4.9 downwards. The crate has 2.5 units to
  // fall before it lands, so it is still in free flight here.
  EXPECT_LT(crate.Velocity().y, -4.0f);

  // Sleep has to come first, since the velocity is compared with zero exactly and not within a
  // tolerance.
  ASSERT_TRUE(RunUntil([&] { return crate.IsSleeping(); }, 5));
  EXPECT_NEAR(crate.Position().y, 0.5f, 0.03f);
  EXPECT_EQ(crate.Velocity(), kZero);
  // The body and its object must agree on the place.
  EXPECT_NEAR(Named("Crate").Position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsBody, ForcesChangeTheVelocityByTheirMode) {
  struct Case {
    ForceMode mode;
    float expected;  // The speed along x after one physics step, for a push of 10 on a mass of 2.
  } const cases[] = {
      {ForceMode::Force, 10.0f / 2 * Time::kPhysicsStep},
      {ForceMode::Acceleration, 10.0f * Time::kPhysicsStep},
      {ForceMode::Impulse, 10.0f / 2},
      {ForceMode::VelocityChange, 10.0f},
  };
  // With a step of 0.02 the expected speeds are 0.1, 0.2, 5 and 10. Force and Impulse are divided
  // by the mass, Force and Acceleration are multiplied by the step. Loading anew for each case
  // starts the puck from rest.
  for (const Case& test : cases) {
    LoadObjects(R"([{"name": "Puck", "components": {
                      "Rigidbody": {"mass": 2, "useGravity": false, "angularDrag": 0},
                      "SphereCollider": {}}}])");
    Rigidbody& puck = The<Rigidbody>("Puck");
    puck.AddForce({10, 0, 0}, test.mode);
    puck.AddTorque({0, 10, 0}, test.mode);
    // Exactly one physics step, so that a push of the first two modes is counted once.
    Step(1, Time::kPhysicsStep);
    EXPECT_NEAR(puck.Velocity().x, test.expected, 1e-3f) << static_cast<int>(test.mode);
    // Only the direction of the spin is checked, as its size also depends on the inertia of the
    // sphere.
    EXPECT_GT(puck.AngularVelocity().y, 0) << static_cast<int>(test.mode);
  }
}

TEST_F(PhysicsBody, APositiveYawRateTurnsTheForwardAxisToTheRight) {
  LoadObjects(R"([{"name": "Tank", "components": {
                    "Rigidbody": {"useGravity": false, "angularDrag": 0},
                    "BoxCollider": {}}}])");
  // A quarter turn per second for one second takes the forward axis from +z to +x, which fixes the
  // sign of yaw for both the physics and the object's angles.
  The<Rigidbody>("Tank").SetAngularVelocity({0, glm::radians(90.0f), 0});
  Run(1);
  EXPECT_NEAR(Named("Tank").Forward().x, 1, 0.05f);
  EXPECT_NEAR(Named("Tank").Euler().y, 90, 3);
}

TEST_F(PhysicsBody, AKinematicBodyHoldsItsPlaceAndFallsOnceReleased) {
  LoadOnGround(R"({"name": "Crate", "position": [0, 3, 0],
                   "components": {"Rigidbody": {"isKinematic": true}, "BoxCollider": {}}},
                  {"name": "Rider", "position": [0, 4.2, 0],
                   "components": {"Rigidbody": {}, "BoxCollider": {}}})");
  Rigidbody& crate = The<Rigidbody>("Crate");
  Run(1);
  // The tolerance is tight because neither gravity nor the rider's landing may move the crate at
  // all.
  EXPECT_NEAR(crate.Position().y, 3, 1e-4f);
  // The rider lies on the kinematic crate, which nothing can push.
  EXPECT_NEAR(Named("Rider").Position().y, 4, 0.05f);

  crate.SetKinematic(false);
  // The fall of 2.5 units takes about 0.7 seconds, which leaves over a second for both boxes to
  // settle, one on top of the other.
  Run(2);
  EXPECT_NEAR(crate.Position().y, 0.5f, 0.05f);
  EXPECT_NEAR(Named("Rider").Position().y, 1.5f, 0.05f);

  // Lifted while kinematic, it puts the rider down gently: no throw from the teleport.
  crate.SetKinematic(true);
  // A jump of 6 units, if it were taken as motion within one step of 0.02, would be a speed of
  // 300. The rider should have only what 0.2 seconds of falling gives it, about 2 units/s, so the
  // limit of 6 tells the two apart.
  Named("Crate").SetPosition({0, 0.5f, 6});
  Run(0.2f);
  EXPECT_LT(glm::length(The<Rigidbody>("Rider").Velocity()), 6.0f);
  EXPECT_NEAR(crate.Position().z, 6, 1e-4f);
  EXPECT_EQ(crate.Velocity(), kZero);
}

TEST_F(PhysicsBody, AKinematicBodyMovedStepByStepPushesWhatIsInItsWay) {
  LoadOnGround(R"({"name": "Pusher", "position": [-3, 0.5, 0],
                   "components": {"Rigidbody": {"isKinematic": true}, "BoxCollider": {}}},
                  {"name": "Crate", "position": [0, 0.5, 0],
                   "components": {"Rigidbody": {}, "BoxCollider": {}}})");
  Rigidbody& pusher = The<Rigidbody>("Pusher");
  for (int step = 1; step <= 100; ++step) {
    // The target is worked out from the step number, so rounding does not add up. It advances 0.05
    // per step, which is 2.5 units/s, and ends at -3 + 0.05 × 100 = 2.
    pusher.MovePosition({-3 + 0.05f * step, 0.5f, 0});
    Step(1, Time::kPhysicsStep);
  }
  EXPECT_NEAR(pusher.Position().x, 2, 1e-4f);
  // Two unit boxes that touch have their centres 1 apart, so the crate must be pushed to about 3.
  // The missing 0.1 allows for overlap.
  EXPECT_GT(Named("Crate").Position().x, 2.9f);
}

TEST_F(PhysicsBody, FrozenAxesAndDragHoldTheBodyBack) {
  LoadObjects(R"([
    {"name": "Frozen", "components": {"Rigidbody": {"useGravity": false,
       "freezePosition": {"x": true}, "freezeRotation": {"x": true, "y": true, "z": true}},
       "BoxCollider": {}}},
    {"name": "Draggy", "position": [10, 0, 0], "components": {"Rigidbody": {"useGravity": false,
       "drag": 5}, "BoxCollider": {}}}])");
  Rigidbody& frozen = The<Rigidbody>("Frozen");
  // The push is equal along x and y, so the free axis shows that it took effect: 3 units in one
  // second, against none along the frozen one.
  frozen.AddForce({3, 3, 0}, ForceMode::VelocityChange);
  frozen.AddTorque({2, 2, 2}, ForceMode::VelocityChange);
  The<Rigidbody>("Draggy").SetVelocity({0, 0, 4});
  Run(1);
  EXPECT_NEAR(Named("Frozen").Position().x, 0, 1e-4f);
  EXPECT_NEAR(Named("Frozen").Position().y, 3, 0.1f);
  EXPECT_TRUE(NearlyEqual(Named("Frozen").Euler(), kZero));
  // A drag of 5 takes a speed of 4 down to about 4 / (1 + 5 × 0.02)^50 = 0.034 in a second.
  EXPECT_NEAR(The<Rigidbody>("Draggy").Velocity().z, 0.034f, 0.01f);
}

TEST_F(PhysicsBody, FrictionAndBouncinessComeFromBothMaterials) {
  // The materials must be in place before the scene that refers to them is loaded.
  GetWorld().GetAssets().Provide("materials/ice.json",
                                 R"({"friction": 0, "frictionCombine": "Minimum"})");
  GetWorld().GetAssets().Provide("materials/rubber.json",
                                 R"({"friction": 1, "bounciness": 1, "bounceCombine": "Maximum"})");
  LoadOnGround(R"(
    {"name": "Ice", "position": [-5, 0.5, 0], "components": {"Rigidbody": {},
       "BoxCollider": {"material": "materials/ice.json"}}},
    {"name": "Plain", "position": [5, 0.5, 0], "components": {"Rigidbody": {},
       "BoxCollider": {}}},
    {"name": "Ball", "position": [0, 3, 10], "components": {"Rigidbody": {},
       "SphereCollider": {"material": "materials/rubber.json"}}})");
  // Lets the two boxes settle on the ground before they are set sliding.
  Run(0.1f);
  The<Rigidbody>("Ice").SetVelocity({0, 0, 5});
  The<Rigidbody>("Plain").SetVelocity({0, 0, 5});
  Run(2);
  // Ice on the default ground gives no friction under "Minimum"; the plain box stops in 2 units.
  EXPECT_GT(Named("Ice").Position().z, 8);
  EXPECT_LT(Named("Plain").Position().z, 3);

  // A ball of bounciness 1 under "Maximum" comes back up nearly to where it fell from.
  float highest = 0;
  bool hasLanded = false;
  for (int frame = 0; frame < 120; ++frame) {
    Step();
    const float height = Named("Ball").Position().y;
    // Height counts only once the ball has been seen near the ground in this loop, at a centre
    // below 0.6 for a resting height of 0.5. Otherwise what remains of an earlier flight could
    // pass for a bounce.
    hasLanded |= height < 0.6f;
    if (hasLanded) highest = std::max(highest, height);
  }
  EXPECT_GT(highest, 2.3f);

  // Another material on the same collider takes effect on the contact that already exists.
  The<BoxCollider>("Plain").SetMaterial(
      GetWorld().GetAssets().Load<PhysicMaterial>("materials/ice.json"));
  // The box has slid before, so distance is measured from where it stands now.
  const float before = Named("Plain").Position().z;
  The<Rigidbody>("Plain").SetVelocity({0, 0, 5});
  Run(1);
  EXPECT_GT(Named("Plain").Position().z - before, 4.5f);
}

TEST_F(PhysicsBody, CollidersOnChildObjectsMakeOneBody) {
  // The cart has a body but no collider of its own; its shape comes from its descendants. Mast is
  // a grandchild, so the search for a body has to go up through Right, which has none.
  LoadOnGround(R"({"name": "Cart", "position": [0, 2, 0], "components": {"Rigidbody": {}},
                   "children": [
                     {"name": "Left", "position": [-1, 0, 0], "components": {"BoxCollider": {}}},
                     {"name": "Right", "position": [1, 0, 0], "components": {"BoxCollider": {}},
                      "children": [{"name": "Mast", "position": [0, 1, 0],
                                    "components": {"SphereCollider": {"radius": 0.25}}}]}]})");
  EXPECT_EQ(The<BoxCollider>("Left").AttachedRigidbody(), &The<Rigidbody>("Cart"));
  EXPECT_EQ(The<SphereCollider>("Mast").AttachedRigidbody(), &The<Rigidbody>("Cart"));
  Run(3);
  // Both boxes stand on the ground, level, and the children kept their places in the body.
  EXPECT_NEAR(Named("Cart").Position().y, 0.5f, 0.05f);
  EXPECT_NEAR(Named("Left").Position().y, 0.5f, 0.05f);
  EXPECT_NEAR(Named("Right").Position().x - Named("Left").Position().x, 2, 1e-3f);
  // Mast sits 1 above the cart's centre at 0.5, and its radius of 0.25 puts the bounds at 1.25 and
  // 1.75.
  EXPECT_NEAR(Named("Mast").Position().y, 1.5f, 0.05f);
  const Bounds bounds = The<SphereCollider>("Mast").WorldBounds();
  EXPECT_NEAR(bounds.min.y, 1.25f, 0.06f);
  EXPECT_NEAR(bounds.max.y, 1.75f, 0.06f);
}

TEST_F(PhysicsBody, ARunRepeatsExactly) {
  const auto run = [&] {
    std::string pile;
    for (int i = 0; i < 12; ++i) {
      // Doubled braces are literal ones to fmt. Small shifts and a yaw of 17 degrees more per box
      // make the column uneven, so it topples and gives many contacts whose order could matter.
      pile += fmt::format(R"(, {{"name": "B{}", "position": [{}, {}, {}], "rotation": [0, {}, 0],
                                 "components": {{"Rigidbody": {{}}, "BoxCollider": {{}}}}}})",
                          i, (i % 3) * 0.4f, 1 + i * 1.1f, (i % 2) * 0.3f, i * 17);
    }
    // Drops the comma and space in front of the first box.
    LoadOnGround(pile.substr(2));
    Run(3);
    std::vector<Vec3> places;
    for (int i = 0; i < 12; ++i) places.push_back(Named(fmt::format("B{}", i)).Position());
    // The second run must start from a new world, or leftovers of the first could change it.
    DropWorld();
    return places;
  };
  const std::vector<Vec3> first = run();
  // Compared without a tolerance: one differing bit in a position fails the test, unless it is
  // just the sign of a zero.
  EXPECT_EQ(run(), first);
  // The pile did tumble: the boxes are not all where they were dropped.
  EXPECT_LT(first[11].y, 5);
}

TEST_F(PhysicsBody, SettingsFromDataAreChecked) {
  EXPECT_NE(ErrorFrom([&] {
              LoadObjects(R"([{"name": "Bad", "components": {"Rigidbody": {"mass": 0}}}])");
            }).find("mass"),
            std::string::npos);
  EXPECT_NE(ErrorFrom([&] {
              // Two vertices have the indices 0 and 1, so the triangle's index 2 is the first one
              // out of range, and the message has to give that number.
              LoadObjects(R"([{"name": "Bad", "components": {"MeshCollider": {
                                "vertices": [[0, 0, 0], [1, 0, 0]], "triangles": [0, 1, 2]}}}])");
            }).find("vertex 2"),
            std::string::npos);
  EXPECT_NE(ErrorFrom([&] {
              GetWorld().GetAssets().Provide("materials/bad.json", R"({"bounciness": 2})");
              GetWorld().GetAssets().Load<PhysicMaterial>("materials/bad.json");
            }).find("bounciness"),
            std::string::npos);
}

}  // namespace
}  // namespace Tests
