/*
 * Plays ground bumps on small meshes frame by frame and checks the vertices after each step, then
 * checks the column copy and the height curve. NewMesh_Anim starts a bump that lifts vertices
 * around a centre and lets them sink back, and one manager plays one bump at a time. Most tests
 * compare the field with the base vertices saved at set-up, so a mesh that drifts or is not put
 * back shows at once.
 */
#include <gtest/gtest.h>

#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/colliders.h"
#include "framework/destruction/split/split_manager_earthquake3d.h"
#include "tests/destruction/wall_mesh.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using namespace Corvane;  // NOLINT(google-build-using-namespace)

std::shared_ptr<Engine::Mesh> MeshOf(const SourceMesh& source) {
  auto mesh = std::make_shared<Engine::Mesh>();
  mesh->SetVertices(source.vertices);
  mesh->SetUv(source.uv);
  mesh->SetTriangles(source.triangles);
  return mesh;
}

// Height against closeness to the centre: 0 at the rim of the bump and 1 at its middle.
FloatCurve Rising() { return {{{0, 0}, {1, 1}}}; }

// Measured in x and z alone, so a vertex and the one straight below it count as equally far.
float Distance(const Vec3& v, const Vec3& centre) {
  return glm::length(Vec2(v.x - centre.x, v.z - centre.z));
}

// Three objects start with equal meshes, each in an instance of its own. Field is the one usually
// bumped, Hill is a second object that can be bumped, and Bare has no MeshCollider, so a bump on
// it must be refused.
class Earthquake : public WorldTest {
 protected:
  void SetUp() override {
    LoadObjects(R"([
      {"name": "Services", "components": {"SplitManager_Earthquake3d": {}}},
      {"name": "Field", "components": {"MeshFilter": {}, "MeshRenderer": {}, "MeshCollider": {}}},
      {"name": "Hill", "components": {"MeshFilter": {}, "MeshRenderer": {}, "MeshCollider": {}}},
      {"name": "Bare", "components": {"MeshFilter": {}, "MeshRenderer": {}}}])");
    for (const char* name : {"Field", "Hill", "Bare"}) {
      Named(name).Require<Engine::MeshFilter>().SetSharedMesh(MeshOf(WallMesh({4, 0.2f, 4}, 8)));
    }
    // A copy taken before any bump, so later changes to the mesh do not reach it.
    base = MeshIn("Field").Vertices();
  }

  SplitManager_Earthquake3d& Quake() { return The<SplitManager_Earthquake3d>(); }
  Engine::Mesh& MeshIn(std::string_view name) {
    return *Named(name).Require<Engine::MeshFilter>().GetMesh();
  }
  /// The lift of every vertex of the field above its base.
  std::vector<float> Lifts() {
    std::vector<float> lifts;
    for (std::size_t i = 0; i < base.size(); ++i) {
      // A bump may move vertices in y only; every reading of the lifts checks that x and z stayed
      // put.
      EXPECT_EQ(Vec2(MeshIn("Field").Vertices()[i].x, MeshIn("Field").Vertices()[i].z),
                Vec2(base[i].x, base[i].z));
      lifts.push_back(MeshIn("Field").Vertices()[i].y - base[i].y);
    }
    return lifts;
  }

  std::vector<Vec3> base;
};

TEST_F(Earthquake, ABumpLiftsByTheCurveAroundItsCentreAndSinksBackToTheBase) {
  const Vec3 centre(0.5f, 7, 0);  // the height of the centre plays no part
  // The numbers are the width 1.5, the height 2 and the duration of 1 second. The centre stands
  // over a vertex of the field, so the full height is actually reached by one.
  Quake().NewMesh_Anim(Named("Field"), centre, 1.5f, 2, 1, Rising());
  EXPECT_TRUE(Quake().IsBumping());
  float highest = 0;
  int peak = -1;
  for (int frame = 0; frame < 20; ++frame) {
    Step();
    const std::vector<float> lifts = Lifts();
    const auto top = std::max_element(lifts.begin(), lifts.end()) - lifts.begin();
    ASSERT_GT(lifts[top], 0) << frame;
    EXPECT_EQ(Distance(base[top], centre), 0) << "highest at the centre";
    // This must come before the highest value is updated, or the new peak would be compared with
    // itself and its frame never recorded.
    if (lifts[top] > highest) peak = frame;
    highest = std::max(highest, lifts[top]);
    for (std::size_t i = 0; i < lifts.size(); ++i) {
      // The rising curve read at 1 - d / width.
      const float weight = std::max(0.0f, 1 - Distance(base[i], centre) / 1.5f);
      EXPECT_NEAR(lifts[i], lifts[top] * weight, 1e-4) << i;
    }
    EXPECT_EQ(Named("Field").Require<Engine::MeshCollider>().SharedMesh().get(), &MeshIn("Field"))
        << "the collider follows";
  }
  EXPECT_NEAR(highest, 2, 0.1);
  // It rises for a tenth of its second, in the sixth frame of 1/60 s, and sinks for the rest.
  EXPECT_TRUE(peak == 5 || peak == 6) << peak;
  // The 20 frames above took 1/3 s, so this ends at about 0.93 s, just inside the bump's second.
  // The next run passes 1 s.
  Run(0.6f);
  EXPECT_TRUE(Quake().IsBumping()) << "still sinking before its second is over";
  Run(0.1f);
  EXPECT_FALSE(Quake().IsBumping());
  // An exact comparison: the last step has to write the saved base back, since subtracting lifts
  // would leave rounding errors.
  EXPECT_EQ(MeshIn("Field").Vertices(), base) << "back exactly at the base";
}

TEST_F(Earthquake, AnInterruptedBumpPutsItsMeshBackBeforeTheNextStarts) {
  Quake().NewMesh_Anim(Named("Field"), kZero, 2, 1, 1, Rising());
  Step(10);
  // Makes sure the field really is lifted, so that the comparison after the next call means
  // something.
  ASSERT_NE(MeshIn("Field").Vertices(), base);
  // Another object's bump ends this one where it is and puts its mesh back.
  Quake().NewMesh_Anim(Named("Hill"), kZero, 2, 1, 1, Rising());
  EXPECT_EQ(MeshIn("Field").Vertices(), base);
  Step(10);
  EXPECT_EQ(MeshIn("Field").Vertices(), base) << "the old bump no longer runs";

  // Bumped again mid-way, the mesh starts the new bump from its base, not from the lift of the
  // moment; a bump with no height then writes the base all along.
  Quake().NewMesh_Anim(Named("Field"), kZero, 2, 1, 1, Rising());
  Step(10);
  Quake().NewMesh_Anim(Named("Field"), kZero, 2, 0, 1, Rising());
  // 70 frames are longer than the 60 of a one-second bump, so its end is covered too. Had the
  // lifted shape been taken as the base, the very first frame would differ.
  for (int frame = 0; frame < 70; ++frame) {
    Step();
    ASSERT_EQ(MeshIn("Field").Vertices(), base) << frame;
  }
  EXPECT_FALSE(Quake().IsBumping());
}

// Every refused call names an object other than the one bumping. A bump that began by ending the
// running one and checked its input afterwards would put Field back, and the vertices would no
// longer match.
TEST_F(Earthquake, RefusesABumpItCannotPlayWithoutDisturbingTheRunningOne) {
  Quake().NewMesh_Anim(Named("Field"), kZero, 2, 1, 1, Rising());
  Step(3);
  const auto during = MeshIn("Field").Vertices();
  const auto refuse = [&](const std::function<void()>& bump) {
    EXPECT_THROW(bump(), Engine::Error);
    EXPECT_TRUE(Quake().IsBumping());
    EXPECT_EQ(MeshIn("Field").Vertices(), during);
  };
  // In order: no collider, a negative duration, a height that is not a number, a curve without
  // keys, and a curve whose key times run backwards.
  refuse([&] { Quake().NewMesh_Anim(Named("Bare"), kZero, 2, 1, 1, Rising()); });
  refuse([&] { Quake().NewMesh_Anim(Named("Hill"), kZero, 2, 1, -1, Rising()); });
  refuse([&] { Quake().NewMesh_Anim(Named("Hill"), kZero, 2, NAN, 1, Rising()); });
  refuse([&] { Quake().NewMesh_Anim(Named("Hill"), kZero, 2, 1, 1, FloatCurve{}); });
  refuse([&] { Quake().NewMesh_Anim(Named("Hill"), kZero, 2, 1, 1, {{{1, 0}, {0, 1}}}); });
}

// The saved base no longer fits a mesh that was rebuilt with other vertices. Writing it back would
// undo the rebuild and break the match between vertices, texture coordinates and triangles, so the
// bump has to end without touching the mesh.
TEST_F(Earthquake, AMeshRebuiltWhileBumpingIsLeftAsItWasRebuilt) {
  Quake().NewMesh_Anim(Named("Field"), kZero, 2, 1, 1, Rising());
  Step(3);
  const SourceMesh smaller = WallMesh({1, 1, 1}, 2);
  Engine::Mesh& mesh = MeshIn("Field");
  mesh.Clear();
  mesh.SetVertices(smaller.vertices);
  mesh.SetUv(smaller.uv);
  mesh.SetTriangles(smaller.triangles);
  Step(5);
  EXPECT_FALSE(Quake().IsBumping());
  EXPECT_EQ(mesh.Vertices(), smaller.vertices);
  EXPECT_NO_THROW(mesh.Check());
}

TEST_F(Earthquake, TheColumnCopyKeepsWholeTrianglesInsideItAtAnyHeight) {
  // A tower reaching far above and below, cut out about a point off its middle.
  SourceMesh tower = WallMesh({4, 4, 4}, 8);
  // Stretches the heights to between -20000 and 20000, so any limit on y in the cut would lose
  // triangles.
  for (Vec3& v : tower.vertices) v.y *= 10000;
  Named("Hill").Require<Engine::MeshFilter>().SetSharedMesh(MeshOf(tower));
  const Vec3 centre(1, 0, -0.5f);
  Quake().NewMesh(Named("Hill"), Named("Field"), centre, 1.2f);

  const auto inside = [&](const Vec3& v) {
    // The column is square, with half-width 1.2 on x and z, and its sides are not part of it. Here
    // that is x from -0.2 to 2.2 and z from -1.7 to 0.7.
    return std::abs(v.x - centre.x) < 1.2f && std::abs(v.z - centre.z) < 1.2f;
  };
  // Triangles are compared by the places of their corners, because the copy numbers its vertices
  // anew. Their order in the mesh does not matter, but repeats count, and the order of corners has
  // to match, so winding is checked too.
  std::multiset<std::vector<float>> expected;
  for (std::size_t t = 0; t < tower.triangles.size(); t += 3) {
    std::vector<float> corners;
    for (int k = 0; k < 3; ++k) {
      const Vec3& v = tower.vertices[tower.triangles[t + k]];
      corners.insert(corners.end(), {v.x, v.y, v.z});
    }
    if (inside(tower.vertices[tower.triangles[t]]) &&
        inside(tower.vertices[tower.triangles[t + 1]]) &&
        inside(tower.vertices[tower.triangles[t + 2]])) {
      expected.insert(corners);
    }
  }
  const Engine::Mesh& copy = MeshIn("Field");
  std::multiset<std::vector<float>> copied;
  float top = 0;
  for (std::size_t t = 0; t < copy.Triangles().size(); t += 3) {
    std::vector<float> corners;
    for (int k = 0; k < 3; ++k) {
      const Vec3& v = copy.Vertices()[copy.Triangles()[t + k]];
      corners.insert(corners.end(), {v.x, v.y, v.z});
      top = std::max(top, v.y);
    }
    copied.insert(corners);
  }
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(copied, expected);
  EXPECT_EQ(top, 20000) << "the top of the tower is kept";
  EXPECT_EQ(Named("Field").Require<Engine::MeshCollider>().SharedMesh().get(), &copy);
  EXPECT_EQ(MeshIn("Hill").Vertices(), tower.vertices) << "the old object is not changed";
}

TEST(FloatCurves, FollowStraightLinesBetweenKeysAndHoldBeyondThem) {
  const FloatCurve curve{{{0, 1}, {0.5f, 3}, {0.5f, 5}, {2, 2}}};
  EXPECT_NO_THROW(curve.Check());
  const struct {
    float time;
    float value;
  } cases[] = {{-1, 1}, {0, 1}, {0.25f, 2}, {0.5f, 5}, {1.25f, 3.5f}, {2, 2}, {9, 2}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.value) << c.time;
}

}  // namespace
}  // namespace Tests
