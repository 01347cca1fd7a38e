// The sand and sea planes: their layout, the moving patch, and the surface under a point.
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/graphics/mesh_renderer.h"
#include "framework/kit/waves/cen_wave.h"
#include "framework/kit/waves/sand_manager.h"
#include "framework/kit/waves/sea_manager.h"
#include "tests/support/world_test.h"

namespace Tests {
namespace {

using namespace Corvane;  // NOLINT(google-build-using-namespace)

// Walker starts inactive, because its two followers would otherwise move the patches that the
// other tests place by hand.
class Waves : public WorldTest {
 protected:
  void SetUp() override {
    LoadObjects(R"([
      {"name": "States", "components": {"SceneStateManager": {"InitialStates": ["@Play"]}},
       "children": [{"name": "Play", "components": {"SceneState": {}}}]},
      {"name": "Services", "components": {
        "SandManager": {"GOB_sandMain": "@SandMain", "GOB_sandBG": "@SandBG"},
        "SeaManager": {"GOB_seaMain": "@SeaMain", "GOB_seaBG": "@SeaBG"}}},
      {"name": "SandMain", "children": [{"name": "Plane", "components": {"MeshFilter": {}}}]},
      {"name": "SandBG"},
      {"name": "SeaMain", "children": [{"name": "Plane", "components": {"MeshFilter": {}}}]},
      {"name": "SeaBG"},
      {"name": "Walker", "position": [30, 0, 0], "active": false,
       "components": {"SandCenWave": {}, "SeaCenWave": {}}}
    ])");
    Step();
  }

  SandManager& Sand() { return The<SandManager>("Services"); }
  SeaManager& Sea() { return The<SeaManager>("Services"); }
  // Gives a writable reference into the surface's own vertices, so a test can shape the ground. A
  // corner outside the patch has slot -1: it is reported with its coordinates, then at() throws
  // instead of reading outside the vector.
  float& HeightAt(int x, int z) {
    const int slot = Sand().Surface().Find(x, z);
    EXPECT_GE(slot, 0) << x << ", " << z;
    return Sand().Surface().Vertices().at(slot).y;
  }
};

// The sand patch has 11 by 11 corners, 121 of the 129 vertices, and its 100 cells of two triangles
// each make 200 of the 208.
TEST_F(Waves, BothPlanesHave129VerticesAnd208UpwardTrianglesDrawnInFirstUseOrderAfterMoves) {
  EXPECT_FLOAT_EQ(Named("SandBG").Position().y, -3);
  EXPECT_FLOAT_EQ(Named("SeaBG").Position().y, -0.2f);
  // The sand's dunes lie between -3 and 3, its border at -3.
  float lowest = 0;
  float highest = 0;
  for (const Vec3& v : Sand().Surface().Vertices()) {
    const bool isBorder = std::abs(v.x) == 1000 || std::abs(v.z) == 1000 || std::abs(v.x) == 100 ||
                          std::abs(v.z) == 100;
    // The border lies at -3 by itself, so counting it would let the check on the lowest dune pass
    // whatever the dunes were.
    if (isBorder) continue;
    EXPECT_LE(std::abs(v.y), 3);
    lowest = std::min(lowest, v.y);
    highest = std::max(highest, v.y);
  }
  EXPECT_LT(lowest, -2);
  EXPECT_GT(highest, 2);
  for (const auto& [name, mesh, halfWidth] : {std::tuple{"sand", Sand().GetMesh(), 1000.0f},
                                              std::tuple{"sea", Sea().GetMesh(), 500.0f}}) {
    SCOPED_TRACE(name);
    for (float x : {0.0f, 10.1f, 57.0f, -130.0f}) {
      Sand().NewCenter(x, x / 2);
      Sea().NewCenter(x, -x);
      Step();
      EXPECT_EQ(mesh->VertexCount(), 129);
      ASSERT_EQ(mesh->Triangles().size(), 208u * 3);
      for (const Vec3& normal : mesh->Normals()) EXPECT_GT(normal.y, 0);
      // The plane reaches its half-width each way, and its texture spans it once.
      EXPECT_EQ(mesh->GetBounds().min.x, -halfWidth);
      EXPECT_EQ(mesh->GetBounds().max.z, halfWidth);
      for (int i = 0; i < mesh->VertexCount(); ++i) {
        const Vec3& v = mesh->Vertices()[i];
        // The uv is the position over the half-width: a sand vertex at x = 500 has u = 0.5.
        ASSERT_LT(glm::distance(mesh->Uv()[i] * halfWidth, Vec2(v.x, v.z)), 1e-3f) << x;
      }
      // The drawn mesh meets its vertices in order, however the moves reused the slots.
      int next = 0;
      std::vector<bool> met(mesh->VertexCount(), false);
      for (const int index : mesh->Triangles()) {
        if (met.at(index)) continue;
        met[index] = true;
        // Indices 0 1 2, 2 1 3 pass, since each new one is the next number; 0 2 1 fails at its
        // second index.
        ASSERT_EQ(index, next++) << x;
      }
    }
  }
}

// Sand centres sit on multiples of 20, sea centres on whole numbers. For sand 10 / 20 = 0.5 goes
// to 0, 30 / 20 = 1.5 to 2 and so 40, and 50 / 20 = 2.5 also to 2; rounding halves away from zero
// would give 20, 40 and 60.
TEST_F(Waves, APatchCentreRoundsHalvesToTheEvenNeighbour) {
  struct Case {
    float x;
    int sand;
    int sea;
  };
  for (const Case& c : {Case{9.9f, 0, 10}, Case{10, 0, 10}, Case{10.1f, 20, 10}, Case{30, 40, 30},
                        Case{50, 40, 50}, Case{2.5f, 0, 2}, Case{3.5f, 0, 4}, Case{-2.5f, 0, -2}}) {
    Sand().NewCenter(c.x, 0);
    Sea().NewCenter(c.x, 0);
    EXPECT_EQ(Sand().Surface().CenterX(), c.sand) << c.x;
    EXPECT_EQ(Sea().Surface().CenterX(), c.sea) << c.x;
  }
}

TEST_F(Waves, ACentreThatIsNotANumberStaysAndOneTooFarStopsAtTheFarthestCell) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  const int farthest = 2'000'000'000;  // the farthest centre a 32-bit key leaves room around
  struct Case {
    float x, z;
    int sandX, sandZ, seaX, seaZ;
  };
  // The cases build on each other: a coordinate that is not a number leaves its axis where the
  // case before put it, while the other axis still moves. So the sand's z = 40 comes from 30 in
  // the first case and stays through the second, and the last keeps -farthest from the third.
  for (const Case& c : {Case{nan, 30, 0, 40, 0, 30}, Case{10.1f, nan, 20, 40, 10, 30},
                        Case{3e9f, -inf, farthest, -farthest, farthest, -farthest},
                        Case{-inf, nan, -farthest, -farthest, -farthest, -farthest}}) {
    Sand().NewCenter(c.x, c.z);
    Sea().NewCenter(c.x, c.z);
    SCOPED_TRACE(fmt::format("{}, {}", c.x, c.z));
    EXPECT_EQ(Sand().Surface().CenterX(), c.sandX);
    EXPECT_EQ(Sand().Surface().CenterZ(), c.sandZ);
    EXPECT_EQ(Sea().Surface().CenterX(), c.seaX);
    EXPECT_EQ(Sea().Surface().CenterZ(), c.seaZ);
  }
}

TEST_F(Waves, AMoveThatCannotBeLaidOutLeavesTheSurfaceAsItWas) {
  // So far out, corners one cell apart no longer land on whole cells: the layout needs more
  // vertices than the plane has.
  WaveSurface& surface = Sand().Surface();
  // Copies, not references: the surface is the live one, and a half-made move would change both
  // sides of the comparison.
  const std::vector<Vec3> vertices = surface.Vertices();
  const std::vector<int> triangles = surface.Triangles();
  const auto version = Sand().GetMesh()->Version();
  // Near 1e8 a float moves in steps of 8, so a corner at 100,000,020 cannot be stored exactly.
  EXPECT_NE(ErrorFrom([&] { Sand().NewCenter(1e8f, 0); }).find("cannot move"), std::string::npos);
  EXPECT_EQ(surface.CenterX(), 0);
  EXPECT_EQ(surface.Vertices(), vertices);
  EXPECT_EQ(surface.Triangles(), triangles);
  EXPECT_EQ(Sand().GetMesh()->Version(), version);
  // A tolerance of 0 asks for exactly the same height. This and the check at x = -99 need the
  // lookup of corners to have survived the failed move along with the vertices.
  EXPECT_NEAR(Sand().Get_PosWave(Vec3(5, 0, 5)).y, surface.PointOn(Vec3(5, 0, 5)).y, 0);
  EXPECT_TRUE(Sand().IS_CenterSand(Vec3(-99, 0, 0)));
  Sand().NewCenter(10.1f, 0);  // and it still moves where it can
  EXPECT_EQ(surface.CenterX(), 20);
  EXPECT_EQ(surface.Triangles().size(), 208u * 3);
}

TEST_F(Waves, AStillCentreUploadsNothing) {
  const auto version = Sand().GetMesh()->Version();
  // Both coordinates still round to centre 0, so the version must hold; 10.1 rounds to 20 and has
  // to upload.
  Sand().NewCenter(9.9f, -9.9f);
  EXPECT_EQ(Sand().GetMesh()->Version(), version);
  Sand().NewCenter(10.1f, 0);
  EXPECT_NE(Sand().GetMesh()->Version(), version);
}

TEST_F(Waves, TheHeightBlendsAlongTheDiagonalThenTowardTheThirdCorner) {
  HeightAt(0, 0) = 0;
  HeightAt(20, 20) = 2;
  HeightAt(0, 20) = 3;
  HeightAt(20, 0) = 5;
  // The diagonal point nearest to (5, 15) is its middle, (10, 10), of height 1. The point lies
  // halfway from there to the corner (0, 20) of height 3, which gives 2. The y passed in, 9, plays
  // no part.
  EXPECT_NEAR(Sand().Get_PosWave(Vec3(5, 9, 15)).y, 2, 1e-5);
  // A flat plane through the three corners would give 2.4 here, so the tolerance of 1e-3 pins the
  // blend and not the plane.
  EXPECT_NEAR(Sand().Get_PosWave(Vec3(12, 9, 4)).y, 2.4446f, 1e-3);
  EXPECT_NEAR(Sand().Get_PosWave(Vec3(20, 0, 20)).y, 2, 1e-5);  // a corner is its own height
  EXPECT_NEAR(Sand().Get_PosWave(Vec3(10, 0, 10)).y, 1, 1e-5);  // the diagonal blends its ends
  EXPECT_EQ(Sand().Get_PosWave(Vec3(12, 9, 4)).x, 12);

  // Off the patch: height 0 and up, even over the flat border at -3.
  for (const Vec3& off : {Vec3(150, 0, 0), Vec3(-500, 0, -500), Vec3(100, 0, 0)}) {
    EXPECT_EQ(Sand().Get_PosWave(off), Vec3(off.x, 0, off.z));
    EXPECT_EQ(Sand().Get_Normal(off), kUp);
  }
  EXPECT_TRUE(Sand().IS_CenterSand(Vec3(99.9f, 0, -99.9f)));
  // The patch's bounds are exclusive: 99.9 is on it and 100 is not.
  EXPECT_FALSE(Sand().IS_CenterSand(Vec3(100, 0, 0)));
  EXPECT_FALSE(Sand().IS_CenterSand(Vec3(-100, 0, 0)));
  EXPECT_FALSE(Sand().IS_CenterSand(Vec3(0, 0, -100)));
}

// The slope is 20 over 20. In the upper triangle it climbs along x only, which gives the normal
// (-1, 1, 0) / sqrt(2); in the lower one it climbs along z only, which gives (0, 1, -1) / sqrt(2).
TEST_F(Waves, TheNormalTiltsAwayFromARaisedCorner) {
  HeightAt(0, 0) = HeightAt(0, 20) = HeightAt(20, 0) = 0;
  HeightAt(20, 20) = 20;
  const Vec3 upper = Sand().Get_Normal(Vec3(5, 0, 15));  // triangle with (0, 20)
  const Vec3 lower = Sand().Get_Normal(Vec3(15, 0, 5));  // triangle with (20, 0)
  EXPECT_NEAR(upper.x, -std::sqrt(0.5f), 1e-5);
  EXPECT_NEAR(upper.y, std::sqrt(0.5f), 1e-5);
  EXPECT_NEAR(lower.z, -std::sqrt(0.5f), 1e-5);
  EXPECT_NEAR(lower.y, std::sqrt(0.5f), 1e-5);
  // On the diagonal itself the triangle with (20, 0) is the one under the point.
  EXPECT_NEAR(Sand().Get_Normal(Vec3(10, 0, 10)).z, -std::sqrt(0.5f), 1e-5);
}

TEST_F(Waves, TheNearestPointOfASegmentIsClampedToItsEnds) {
  struct Case {
    Vec2 origin, end, point, nearest;
  };
  // The point at x = 14 projects 1.4 lengths along and is held at the end; the one at -4 is held
  // at the origin. The last segment is about a millionth long and counts as a single point: its
  // origin comes back, although (5, 9) lies beyond its end.
  for (const Case& c :
       {Case{{0, 0}, {10, 0}, {4, 3}, {4, 0}}, Case{{0, 0}, {10, 0}, {14, 3}, {10, 0}},
        Case{{0, 0}, {10, 0}, {-4, 3}, {0, 0}}, Case{{2, 2}, {2, 2.000001f}, {5, 9}, {2, 2}}}) {
    EXPECT_EQ(FindNearestPointOnLine(c.origin, c.end, c.point), c.nearest) << c.point.x;
  }
}

TEST_F(Waves, AOneCellMoveKeepsTheSharedDunesAndRefillsTheHighestFreeSlots) {
  WaveSurface& surface = Sand().Surface();
  // Each corner's slot and height before the move, by whole coordinates, so that the shared
  // corners can be shown to keep both.
  std::map<std::pair<int, int>, std::pair<int, float>> before;
  std::vector<int> freed;
  for (int slot = 0; slot < 129; ++slot) {
    const Vec3& v = surface.Vertices()[slot];
    before[{static_cast<int>(v.x), static_cast<int>(v.z)}] = {slot, v.y};
    // The move from 0 to 20 drops the column x = -100 and brings in x = 120, 11 corners each.
    if (static_cast<int>(v.x) == -100) freed.push_back(slot);
  }
  ASSERT_EQ(freed.size(), 11u);

  Sand().NewCenter(10.1f, 0);
  ASSERT_EQ(surface.CenterX(), 20);
  int kept = 0;
  for (int x = -80; x <= 100; x += 20) {
    for (int z = -100; z <= 100; z += 20) {
      const auto [slot, height] = before.at({x, z});
      EXPECT_EQ(surface.Find(x, z), slot);
      EXPECT_EQ(surface.Vertices()[slot].y, height);
      ++kept;
    }
  }
  EXPECT_EQ(kept, 110);
  std::vector<int> refilled;
  for (int z = -100; z <= 100; z += 20) refilled.push_back(surface.Find(120, z));
  // The first new corner met, at the patch's near edge, takes the highest free slot.
  EXPECT_EQ(refilled.front(), *std::max_element(freed.begin(), freed.end()));
  // Sorting comes after the check on the front, which needs the order in which the corners were
  // met; freed is already ascending, as it was filled slot by slot.
  std::sort(refilled.begin(), refilled.end());
  EXPECT_EQ(refilled, freed);
  EXPECT_EQ(surface.Find(-100, 0), -1);
}

TEST_F(Waves, TheSeaBobsWithinItsStrengthIsUploadedEachFrameAndStillsAfter1000Seconds) {
  const WaveSurface& sea = Sea().Surface();
  const auto heights = [&](const std::vector<int>& slots) {
    std::vector<float> found;
    for (const int slot : slots) found.push_back(sea.Vertices()[slot].y);
    return found;
  };
  std::vector<int> all(sea.Vertices().size());
  std::iota(all.begin(), all.end(), 0);
  // Every vertex swings up, then down, once a second, to the full 0.1.
  Step(59);
  for (const float y : heights(all)) ASSERT_NEAR(y, 0.1f, 2e-3f);
  const auto version = Sea().GetMesh()->Version();
  Step(60);
  EXPECT_NE(Sea().GetMesh()->Version(), version);
  for (const float y : heights(all)) ASSERT_NEAR(y, -0.1f, 2e-3f);
  // The tweens move the heights after the state's update, so the drawing shows last frame's.
  for (const Vec3& v : Sea().GetMesh()->Vertices()) EXPECT_LE(std::abs(v.y), 0.1f + 1e-4f);

  Sea().NewCenter(1, 0);  // a reused vertex starts again at rest, on uneven swings up to 0.15
  std::vector<int> reused;
  for (int z = -5; z <= 5; ++z) reused.push_back(sea.Find(6, z));
  for (const float y : heights(reused)) EXPECT_EQ(y, 0);
  Step(60);
  const std::vector<float> swung = heights(reused);
  const auto [least, most] = std::minmax_element(swung.begin(), swung.end());
  EXPECT_LE(*most, 0.15f + 1e-4f);
  // More than 0.11 is beyond the common 0.1, so the reused vertices have strengths of their own.
  EXPECT_GT(*most, 0.11f);
  EXPECT_GT(*most - *least, 0.01f);

  Step(9, 100);  // still bobbing short of 1000 s
  // A single frame could catch the swing as it crosses 0, so the peak over 60 frames is taken.
  float still = 0;
  for (int i = 0; i < 60; ++i) {
    Step();
    for (const float y : heights(all)) still = std::max(still, std::abs(y));
  }
  EXPECT_GT(still, 0.05f);
  // About 904 s have passed by now, and two steps of 100 s go beyond the 1000.
  Step(2, 100);
  for (const Vec3& v : sea.Vertices()) EXPECT_NEAR(v.y, 0, 1e-5);
}

TEST_F(Waves, FollowersKeepThePatchUnderTheirObject) {
  Named("Walker").SetActive(true);
  Step();
  EXPECT_EQ(Sand().Surface().CenterX(), 40);
  EXPECT_EQ(Sea().Surface().CenterX(), 30);
  // On the sand -61 / 20 = -3.05 gives -60 and 7.6 / 20 = 0.38 gives 0, while the sea takes 7.6 to
  // 8.
  Named("Walker").SetPosition(Vec3(-61, 0, 7.6f));
  Step();
  EXPECT_EQ(Sand().Surface().CenterX(), -60);
  EXPECT_EQ(Sand().Surface().CenterZ(), 0);
  EXPECT_EQ(Sea().Surface().CenterZ(), 8);
}

}  // namespace
}  // namespace Tests
