/*
 * Checks the physics queries (rays, moving spheres and boxes, overlaps) against small scenes whose
 * sizes make each expected distance easy to work out by hand. Scenes are built from JSON or by
 * creating objects directly, and the tests query them mostly without stepping the world, so a
 * collider has to be visible to a query from the moment it is made, moved or resized. Filters
 * narrow a query by layer or by leaving out triggers. The mesh test alone runs time forward, to
 * let a falling hull come to rest.
 */
#include <gtest/gtest.h>

#include "engine/graphics/mesh.h"
#include "tests/engine/physics_probe.h"

namespace Tests {
namespace {

class PhysicsQuery : public PhysicsTest {
 protected:
  /// A crate, a ball, a capsule and a trigger zone along z = 5, on the ground.
  void LoadField() {
    // With unit sizes, the crate spans z 4.5 to 5.5 and the zone 9.5 to 10.5, which is where the
    // expected distances come from. Only the crate leaves the default layer, so a layer filter can
    // tell it from the rest.
    LoadOnGround(R"(
      {"name": "Crate", "layer": "GameElement", "position": [0, 0.5, 5],
       "components": {"BoxCollider": {}}},
      {"name": "Ball", "position": [3, 0.5, 5], "components": {"Rigidbody": {"isKinematic": true},
         "SphereCollider": {}}},
      {"name": "Post", "position": [-3, 1, 5], "components": {"CapsuleCollider": {}}},
      {"name": "Zone", "position": [0, 0.5, 10], "components": {
         "BoxCollider": {"isTrigger": true}}})");
  }

  std::string NameOf(const std::optional<RaycastHit>& hit) {
    // A miss becomes the word "nothing", so hits and misses can be compared as plain strings.
    return hit ? hit->GetObject().Name() : "nothing";
  }
};

TEST_F(PhysicsQuery, CastsMeetTheNearestColliderTheirFilterAllows) {
  LoadField();
  Physics& physics = GetPhysics();
  // Queries meet triggers unless the filter says otherwise, as the case "ray into a trigger" shows
  // with no filter given.
  const QueryFilter solidOnly{.triggers = Triggers::Ignore};
  const QueryFilter defaultLayer{.layers = GetWorld().GetLayers().Mask({"Default"})};
  // The casts run while the array is being filled, so all of them see the same unchanged scene. A
  // cast box or sphere stops when its surface touches: the box of half size 0.25 stops at 4.5 -
  // 0.25 = 4.25 before the ball. Turned by 90 degrees, the box's long half size of 1 points along
  // x and leaves 0.25 along z, so the distance is the same. The sphere at x = 1.1 with radius 0.5
  // reaches only to 0.6 and passes the crate's side at 0.5.
  struct Case {
    std::string what;
    std::optional<RaycastHit> hit;
    std::string expected;
    float distance;
    // A zero normal means that the direction is not compared, for misses and for contacts on an
    // edge or from inside.
    Vec3 normal;
  } const cases[] = {
      {"ray", physics.Raycast({0, 0.5f, 0}, kForward), "Crate", 4.5f, -kForward},
      {"ray past the crate's layer", physics.Raycast({0, 0.5f, 0}, kForward, 100, defaultLayer),
       "Zone", 9.5f, -kForward},
      {"ray into a trigger", physics.Raycast({0, 0.5f, 8}, kForward), "Zone", 1.5f, -kForward},
      {"ray that ignores triggers", physics.Raycast({0, 0.5f, 8}, kForward, 100, solidOnly),
       "nothing", 0, kZero},
      {"ray too short", physics.Raycast({0, 0.5f, 0}, kForward, 4.4f), "nothing", 0, kZero},
      {"ray down", physics.Raycast({7, 10, 7}, -kUp), "Ground", 10, kUp},
      {"ray of no direction", physics.Raycast({0, 0.5f, 0}, kZero), "nothing", 0, kZero},
      // The sphere's edge meets the crate's edge: 0.3 across, so 0.4 short of its face.
      {"sphere", physics.SphereCast({0.8f, 0.6f, 0}, 0.5f, kForward), "Crate", 4.1f, kZero},
      {"sphere past the side", physics.SphereCast({1.1f, 0.6f, 0}, 0.5f, kForward, 20, solidOnly),
       "nothing", 0, kZero},
      {"box", physics.BoxCast({3, 0.5f, 0}, Vec3(0.25f), kForward), "Ball", 4.25f, -kForward},
      {"turned box", physics.BoxCast({3, 0.5f, 0}, {0.25f, 0.25f, 1}, kForward, AngleAxis(90, kUp)),
       "Ball", 4.25f, -kForward},
      {"box from inside",
       physics.BoxCast({0, 0.5f, 5}, Vec3(0.1f), kForward, kNoRotation, 10, solidOnly), "Crate", 0,
       kZero},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(NameOf(test.hit), test.expected) << test.what;
    // A miss has no distance to compare, and reading an empty optional would be undefined.
    if (!test.hit || test.expected == "nothing") continue;
    // A box's edges are rounded by a few hundredths.
    EXPECT_NEAR(test.hit->distance, test.distance, 0.03f) << test.what;
    if (test.normal != kZero) {
      EXPECT_NEAR(glm::dot(test.hit->normal, test.normal), 1, 1e-3f) << test.what;
    }
  }

  // All hits come nearest first.
  std::vector<std::string> names;
  for (const RaycastHit& hit : physics.RaycastAll({-5, 0.5f, 5}, kRight)) {
    names.push_back(fmt::format("{} {:.2f}", hit.GetObject().Name(), hit.distance));
  }
  // The ray runs along x from -5 and meets surfaces at -3.5, -0.5 and 2.5, which gives 1.5, 4.5
  // and 7.5.
  EXPECT_EQ(names, (std::vector<std::string>{"Post 1.50", "Crate 4.50", "Ball 7.50"}));
  const auto ray = physics.Raycast({-5, 0.5f, 5}, kRight);
  ASSERT_TRUE(ray);
  EXPECT_TRUE(NearlyEqual(ray->point, Vec3(-3.5f, 0.5f, 5)));
  // The post has a collider but no rigidbody, so the hit reports null; the ball has one and
  // reports it.
  EXPECT_EQ(ray->GetRigidbody(), nullptr);
  EXPECT_EQ(physics.Raycast({5, 0.5f, 5}, -kRight)->GetRigidbody(), &The<Rigidbody>("Ball"));
}

TEST_F(PhysicsQuery, ASphereCastOfNoLengthFindsWhatTheSphereTouches) {
  LoadField();
  std::vector<std::string> names;
  // The crate's face at x = 0.5 and the ball's edge at 2.5 are both 1.0 from the centre, and the
  // ground is 0.5 below, all within the radius of 1.2.
  for (const RaycastHit& hit : GetPhysics().SphereCastAll({1.5f, 0.5f, 5}, 1.2f, kUp, 0)) {
    names.push_back(hit.GetObject().Name());
    EXPECT_EQ(hit.distance, 0);
  }
  // Each collider once, the ground among them, in the order they joined.
  EXPECT_EQ(names, (std::vector<std::string>{"Ground", "Crate", "Ball"}));

  std::vector<std::string> overlapping;
  // The crate's near face is 1.5 away and within 1.9; the zone's is 2.5 away and stays out.
  for (const Handle<Collider>& collider : GetPhysics().OverlapSphere({0, 0.5f, 7}, 1.9f)) {
    overlapping.push_back(collider->GetObject().Name());
  }
  EXPECT_EQ(overlapping, (std::vector<std::string>{"Ground", "Crate"}));
  overlapping.clear();
  // Inverting the mask leaves every layer but the default one. The box spans z 4.5 to 10.5 and so
  // touches the zone too, but the zone is on the default layer and is dropped along with the
  // ground.
  const QueryFilter noGround{.layers = ~GetWorld().GetLayers().Mask({"Default"})};
  for (const Handle<Collider>& collider :
       GetPhysics().OverlapBox({0, 0.5f, 7.5f}, {0.2f, 0.2f, 3}, kNoRotation, noGround)) {
    overlapping.push_back(collider->GetObject().Name());
  }
  EXPECT_EQ(overlapping, (std::vector<std::string>{"Crate"}));
}

TEST_F(PhysicsQuery, AColliderMadeOrMovedAMomentAgoIsMetAtOnce) {
  LoadOnGround("");
  Object& wall = GetWorld().CreateObject("Wall");
  wall.SetPosition({0, 1, 5});
  wall.Add<BoxCollider>([](BoxCollider& box) { box.SetSize({4, 2, 1}); });
  EXPECT_EQ(NameOf(GetPhysics().Raycast({0, 1, 0}, kForward)), "Wall");

  wall.SetPosition({0, 1, 8});
  const auto moved = GetPhysics().Raycast({0, 1, 0}, kForward);
  ASSERT_TRUE(moved);
  // The wall is 1 deep, so its face is at 8 - 0.5 = 7.5. At a depth of 3 it comes forward to 8 -
  // 1.5 = 6.5.
  EXPECT_NEAR(moved->distance, 7.5f, 1e-3f);

  The<BoxCollider>("Wall").SetSize({4, 2, 3});
  EXPECT_NEAR(GetPhysics().Raycast({0, 1, 0}, kForward)->distance, 6.5f, 1e-3f);

  // Placed one after another within a step, each is seen by the next one's cast.
  for (int i = 0; i < 3; ++i) {
    // The box starts with its underside at 999.6 and travels 999.5, so it stops 0.1 above the
    // ground and the first cast finds nothing. Block0 then goes to y = 0.5 with its top at 1, the
    // next cast hits at 1 and gives 1.5, and the last gives 2.5. A cast that missed a fresh block
    // would put two in one place.
    const auto free =
        GetPhysics().BoxCast({10, 1000, 0}, Vec3(0.4f), -kUp, kNoRotation, 999.9f - 0.4f);
    Object& block = GetWorld().CreateObject(fmt::format("Block{}", i));
    block.SetPosition({10, free ? free->point.y + 0.5f : 0.5f, 0});
    block.Add<BoxCollider>();
  }
  EXPECT_NEAR(Named("Block2").Position().y, 2.5f, 1e-3f);

  // An inactive object's collider leaves the queries and comes back when the object is active
  // again, with no step in between.
  wall.SetActive(false);
  EXPECT_EQ(NameOf(GetPhysics().Raycast({0, 1, 0}, kForward)), "nothing");
  wall.SetActive(true);
  EXPECT_EQ(NameOf(GetPhysics().Raycast({0, 1, 0}, kForward)), "Wall");
}

TEST_F(PhysicsQuery, MeshCollidersStandFixedOrMoveAsHulls) {
  // Two triangles make a floor 20 wide at height 0, facing up.
  LoadObjects(R"([
    {"name": "Floor", "components": {"MeshCollider": {
       "vertices": [[-10, 0, -10], [-10, 0, 10], [10, 0, 10], [10, 0, -10]],
       "triangles": [0, 1, 2, 0, 2, 3]}}},
    {"name": "Gem", "position": [0, 3, 0], "components": {"Rigidbody": {}, "MeshCollider": {
       "convex": true,
       "vertices": [[-0.5, 0, 0], [0, -0.5, 0], [0, 0, -0.5], [0.5, 0, 0], [0, 0.5, 0], [0, 0, 0.5]],
       "triangles": [0, 1, 5, 0, 5, 4, 0, 4, 2, 0, 2, 1, 3, 4, 5, 3, 5, 1, 3, 1, 2, 3, 2, 4]}}}])");
  // Cast at x = 2, z = 2 to pass beside the gem, which reaches only 0.5 from its centre.
  const auto down = GetPhysics().Raycast({2, 5, 2}, -kUp);
  ASSERT_TRUE(down);
  EXPECT_EQ(down->GetObject().Name(), "Floor");
  EXPECT_NEAR(down->point.y, 0, 1e-3f);
  EXPECT_TRUE(NearlyEqual(down->normal, kUp));

  Run(3);
  // The hull rests on a point or an edge, about its own half height above the floor.
  EXPECT_GT(Named("Gem").Position().y, 0.2f);
  // The gem's centre is 0.5 above a point it stands on and about 0.29 above a face it lies on, so
  // the bounds hold for either pose.
  EXPECT_LT(Named("Gem").Position().y, 0.6f);

  // A new mesh replaces the shape; a scaled object scales it.
  Named("Floor").SetLocalScale({1, 1, 0.5f});
  // Halving z shrinks the floor to z from -5 to 5, so a ray at z = 8 passes it.
  EXPECT_EQ(NameOf(GetPhysics().Raycast({0, 5, 8}, -kUp)), "nothing");
  // The one triangle covers the half where local z is at least local x. The scale still applies:
  // world z = 2 is local z = 4, well inside at x = -5.
  The<MeshCollider>("Floor").SetMesh({{-10, 1, -10}, {-10, 1, 10}, {10, 1, 10}}, {0, 1, 2});
  EXPECT_NEAR(GetPhysics().Raycast({-5, 5, 2}, -kUp)->point.y, 1, 1e-3f);

  // A shared mesh that changes reshapes the collider, even halfway through its change.
  auto mesh = std::make_shared<Mesh>();
  mesh->SetVertices({{-10, 2, -10}, {-10, 2, 10}, {10, 2, 10}, {10, 2, -10}});
  mesh->SetTriangles({0, 1, 2, 0, 2, 3});
  The<MeshCollider>("Floor").SetMesh(mesh);
  EXPECT_NEAR(GetPhysics().Raycast({5, 5, -2}, -kUp)->point.y, 2, 1e-3f);
  // The triangles still name vertex 3, which no longer exists. The first triangle keeps working at
  // its new height, while the one that uses the lost vertex is no longer hit.
  mesh->SetVertices({{-10, 3, -10}, {-10, 3, 10}, {10, 3, 10}});
  EXPECT_NEAR(GetPhysics().Raycast({-5, 5, 2}, -kUp)->point.y, 3, 1e-3f);
  EXPECT_EQ(NameOf(GetPhysics().Raycast({5, 5, -2}, -kUp)), "nothing");
}

}  // namespace
}  // namespace Tests
