/*
 * Checks which boxes a break plan lays over a mesh, in what order they are visited, and which
 * vertices each one takes. Box keys come from ClusterOrder or SlabOrder for a break around a
 * point, and from a grid over the mesh's extent when the plan's type is `all`. RunBreak turns the
 * boxes that hold vertices into pieces, and what is left into a stand if one is wanted. The sorted
 * search is held to the plain scan of the whole mesh, which serves as the reference.
 */
#include "framework/destruction/geometry/break_walk.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <tuple>

#include "engine/base/error.h"
#include "engine/base/random.h"
#include "tests/destruction/wall_mesh.h"

namespace {

using namespace Corvane;  // NOLINT(google-build-using-namespace)

// The order is nested, not sorted by total distance: x is outermost and z innermost, and each axis
// runs 0, 1, -1, 2, -2. So (0, 0, 2) comes before (0, 1, 0). A key belongs to the cluster when |x|
// + |y| + |z| < n.
TEST(BreakOrder, ClusterVisitsNearestFirstPlusBeforeMinus) {
  const std::vector<BoxKey> three = {{0, 0, 0},   {0, 0, 1},  {0, 0, -1},  {0, 0, 2},  {0, 0, -2},
                                     {0, 1, 0},   {0, -1, 0}, {0, 1, 1},   {0, 1, -1}, {0, -1, 1},
                                     {0, -1, -1}, {0, 2, 0},  {0, -2, 0},  {1, 0, 0},  {-1, 0, 0},
                                     {1, 0, 1},   {1, 0, -1}, {1, 1, 0},   {1, -1, 0}, {-1, 0, 1},
                                     {-1, 0, -1}, {-1, 1, 0}, {-1, -1, 0}, {2, 0, 0},  {-2, 0, 0}};
  EXPECT_EQ(ClusterOrder(3), three);
  // The sizes follow from |x| + |y| + |z| < n: reach 2 gives the centre and its 6 face neighbours,
  // so 7, and reach 0 gives no box at all.
  for (const auto& [n, count] : {std::pair{0, 0}, {1, 1}, {2, 7}, {4, 63}, {5, 129}}) {
    EXPECT_EQ(ClusterOrder(n).size(), static_cast<std::size_t>(count)) << n;
  }
}

TEST(BreakOrder, SlabCoversItsRowsOnce) {
  const std::vector<BoxKey> slab = SlabOrder(5);
  // x runs from -4 to 4 and y and z from -19 to 19, so 9 * 39 * 39 = 13,689 keys. Only x depends
  // on the count; the other two reach 20 whatever it is.
  EXPECT_EQ(slab.size(), 13'689u);
  std::set<std::tuple<int, int, int>> seen;
  for (const BoxKey& key : slab) {
    EXPECT_TRUE(std::abs(key.x) < 5 && std::abs(key.y) < 20 && std::abs(key.z) < 20);
    seen.insert({key.x, key.y, key.z});
  }
  // The set drops repeats, so equal sizes mean no key is listed twice. With the range check above
  // and the full count, every key in range is then present.
  EXPECT_EQ(seen.size(), slab.size());
  // At count 1 x has the single value 0, and the second key already steps along z, the innermost
  // axis.
  EXPECT_EQ(SlabOrder(1)[1], BoxKey(0, 0, 1));
}

/// One triangle across the face x = 0.5 between the boxes (0, 0, 0) and (1, 0, 0) of side 1.
SourceMesh AcrossAFace() {
  SourceMesh mesh;
  mesh.vertices = {{0.5f, 0, 0}, {0.2f, 0.3f, 0}, {0.8f, 0.3f, 0}};
  mesh.uv.resize(3);
  mesh.triangles = {0, 1, 2};
  mesh.subMeshes = {{0, 3}};
  return mesh;
}

TEST(BreakWalk, AVertexOnASharedFaceGoesIntoBothPiecesAndIsTakenOnce) {
  BreakPlan plan;
  // Reach 2 is the centre box and its six neighbours. Just two of them touch the triangle, which
  // is why two pieces come out and not seven: a box without vertices makes none.
  plan.countPowerBox = 2;
  plan.backWallPieces = TypeBackWall::not_;
  plan.wantsStand = true;
  for (const auto search : {BreakWalk::Search::sorted, BreakWalk::Search::scan}) {
    const BreakResult result = RunBreak(AcrossAFace(), plan, search);
    ASSERT_EQ(result.pieces.size(), 2u);
    // Each box holds the face vertex and one other, and keeps the whole triangle.
    for (const ParamMeshBreakOb& piece : result.pieces) EXPECT_EQ(piece.newVertices.size(), 3u);
    // The stand is still returned when nothing is left for it, as an empty mesh. That differs from
    // a blast that hits nothing, where there is no stand at all.
    ASSERT_TRUE(result.stand.has_value());
    EXPECT_TRUE(result.stand->newVertices.empty()) << "the cluster took every vertex";
  }
  // Reach 1 takes the face vertex and (0.2, 0.3): the stand keeps the rest where it stood.
  plan.countPowerBox = 1;
  const BreakResult one = RunBreak(AcrossAFace(), plan);
  ASSERT_EQ(one.pieces.size(), 1u);
  ASSERT_TRUE(one.stand.has_value());
  // Selected vertices come first in a new mesh, so index 0 is the one vertex the box did not take.
  // The zero offset shows that the stand is not recentred.
  EXPECT_EQ(one.stand->newVertices.at(0), Vec3(0.8f, 0.3f, 0));
  EXPECT_EQ(one.stand->offsetCenter, Vec3(0));
}

// A stand depends on at least one piece having been made. The blast at x = 40 is far from a
// triangle that ends at 0.8, so the untouched mesh is not handed back as a stand even though one
// is wanted.
TEST(BreakWalk, MissingTheMeshMakesNoPieceAndNoStand) {
  BreakPlan plan;
  plan.posLocBoom = {40, 0, 0};
  plan.wantsStand = true;
  const BreakResult result = RunBreak(AcrossAFace(), plan);
  EXPECT_TRUE(result.pieces.empty());
  EXPECT_FALSE(result.stand.has_value());
}

TEST(BreakWalk, GridSplitsEveryAxisIntoTheCountOfX) {
  BreakPlan plan;
  plan.type = TypeBreakOb::all;
  plan.length = 1;
  BreakWalk walk(Tests::WallMesh({4, 1, 1}, 8), plan);
  // The count comes from x alone: 4 / 1 = 4 cells, used on y and z too, so 4 * 4 * 4 = 64 boxes.
  // Each is 1 by 0.25 by 0.25, as the first box below shows.
  ASSERT_EQ(walk.BoxCount(), 64);
  const BreakBox& first = walk.Boxes().front();
  EXPECT_EQ(first.min, Vec3(-2, -0.5f, -0.5f));
  EXPECT_EQ(first.max, Vec3(-1, -0.25f, -0.25f));
  EXPECT_EQ(walk.Boxes()[1].key, BoxKey(0, 0, 1)) << "z is innermost";
  EXPECT_EQ(walk.Boxes().back().max, Vec3(2, 0.5f, 0.5f));
  // The count is rounded up: 4 / 1.3 makes 4 cells a side.
  plan.length = 1.3f;
  EXPECT_EQ(BreakWalk(Tests::WallMesh({4, 1, 1}, 8), plan).BoxCount(), 64);
  plan.length = 1;
  // More cells than a whole number holds is refused like any grid too fine.
  EXPECT_THROW(BreakWalk(Tests::WallMesh({1e12f, 1, 1}, 2), plan), Engine::Error);
}

// The far edge of the last cell comes from rounded arithmetic and could fall just short of the
// outermost vertices. Any vertex in no closed box would vanish from the result, so each must be
// held by at least one; a vertex on a shared face may be held by two.
TEST(BreakWalk, GridHoldsEveryVertexWhateverTheRoundingAndFlatMeshesToo) {
  BreakPlan plan;
  plan.type = TypeBreakOb::all;
  plan.length = 0.1f;
  for (const Vec3& size : {Vec3(0.7f, 0.3f, 0.9f), Vec3(1.1f, 2.9f, 0.3f), Vec3(2.3f, 0.7f, 1.3f),
                           Vec3(0, 0.6f, 0.2f)}) {
    SourceMesh mesh = Tests::WallMesh(size, 6);
    // Move it off the origin, where rounding bites harder.
    for (Vec3& v : mesh.vertices) v += Vec3(3.3f, -7.1f, 0.7f);
    BreakWalk walk(mesh, plan);
    std::vector<bool> held(mesh.vertices.size(), false);
    for (const BreakBox& box : walk.Boxes()) {
      for (std::size_t v = 0; v < mesh.vertices.size(); ++v) {
        if (InsideClosedBox(mesh.vertices[v], box.min, box.max)) held[v] = true;
      }
    }
    EXPECT_EQ(std::count(held.begin(), held.end(), false), 0) << size.x << " " << size.y;
    // A flat x has no length to divide, yet it still needs one cell. As the count of x serves
    // every axis, the whole grid is then a single box.
    if (size.x == 0) {
      EXPECT_EQ(walk.BoxCount(), 1) << "flat in x is one cell";
    }
  }
}

// Both searches must agree to the last bit, in the number and order of pieces and in every vertex,
// since the comparison is exact.
TEST(BreakWalk, SortedBoxesGiveWhatReadingTheWholeMeshGives) {
  const SourceMesh wall = Tests::WallMesh({10, 5, 0.5f}, 30, 2);
  struct Case {
    TypeBreakOb type;
    bool slab;
    int count;
    float length;
    Vec3 blast;
    TypeBackWall pieces;
    TypeBackWall stand;
  };
  const Case cases[] = {
      {TypeBreakOb::part, false, 5, 1.5f, {0, 0, 0.25f}, TypeBackWall::fat, TypeBackWall::thin},
      {TypeBreakOb::part, false, 3, 0.7f, {4.9f, -2.5f, 0}, TypeBackWall::thin, TypeBackWall::fat},
      {TypeBreakOb::part,
       false,
       4,
       0.3333f,
       {-1.1f, 0.77f, -0.25f},
       TypeBackWall::not_,
       TypeBackWall::not_},
      {TypeBreakOb::part, true, 2, 0.25f, {1, 1, 0}, TypeBackWall::fat, TypeBackWall::thin},
      {TypeBreakOb::all, false, 0, 1.3f, {}, TypeBackWall::fat, TypeBackWall::not_},
      {TypeBreakOb::all, false, 0, 0.37f, {}, TypeBackWall::thin, TypeBackWall::not_},
  };
  for (const Case& c : cases) {
    // The last two values are the wall width and the wish for a stand, which is set in every case.
    BreakPlan plan{c.type, c.slab, c.count, c.length, c.blast, c.pieces, c.stand, 0.1f, true};
    // Seeding again before each run gives both the same random numbers. A difference can then come
    // only from the search, including one that draws in another order.
    Engine::PlayRandom::Shared().Seed(7);
    const BreakResult fast = RunBreak(wall, plan, BreakWalk::Search::sorted);
    Engine::PlayRandom::Shared().Seed(7);
    const BreakResult plain = RunBreak(wall, plan, BreakWalk::Search::scan);
    ASSERT_FALSE(plain.pieces.empty());
    ASSERT_EQ(fast.pieces.size(), plain.pieces.size()) << c.length;
    for (std::size_t i = 0; i < plain.pieces.size(); ++i) {
      ASSERT_EQ(fast.pieces[i], plain.pieces[i]) << "piece " << i << " of length " << c.length;
    }
    EXPECT_EQ(fast.stand, plain.stand) << c.length;
    // A grid break covers the whole mesh, so it gives no stand even though the plan asks for one.
    EXPECT_EQ(plain.stand.has_value(), c.type == TypeBreakOb::part);
  }
}

TEST(BreakWalk, APointBreakWorksAtAnySizeAndBoxLength) {
  struct Case {
    const char* what;
    Vec3 size;
    int cells;
    bool slab;
    float length;
    Vec3 blast;
  };
  // Each blast lies on a vertex of the wall's grid, so some box always holds one.
  for (const Case& c : {
           Case{"a cube of 400 with the default box", Vec3(400), 30, false, 1.5f, {200, 0, 0}},
           Case{"the slab through it", Vec3(400), 4, true, 1.5f, {200, 0, 0}},
           Case{"a cube 300 boxes across", Vec3(3), 6, false, 0.01f, {1.5f, 0.5f, 0}},
           Case{"boxes too small to tell apart", Vec3(3), 6, false, 1e-40f, {1.5f, 0.5f, 0}},
           Case{"tiny boxes far out", Vec3(400), 30, true, 1e-4f, {200, 0, 0}},
           Case{"small boxes far out", Vec3(400), 30, false, 3e-3f, {200, 0, 0}},
           Case{"a wall a million across", Vec3(1e6f, 1e6f, 1), 8, false, 1.5f, {0, 0, 0.5f}},
       }) {
    SCOPED_TRACE(c.what);
    const SourceMesh wall = Tests::WallMesh(c.size, c.cells);
    BreakPlan plan;
    plan.slab = c.slab;
    plan.length = c.length;
    plan.posLocBoom = c.blast;
    plan.wantsStand = true;
    Engine::PlayRandom::Shared().Seed(5);
    const BreakResult fast = RunBreak(wall, plan, BreakWalk::Search::sorted);
    Engine::PlayRandom::Shared().Seed(5);
    const BreakResult plain = RunBreak(wall, plan, BreakWalk::Search::scan);
    // Two empty results would compare equal and prove nothing, so the reference must have found
    // something first.
    ASSERT_FALSE(plain.pieces.empty());
    ASSERT_EQ(fast.pieces.size(), plain.pieces.size());
    for (std::size_t i = 0; i < plain.pieces.size(); ++i)
      EXPECT_EQ(fast.pieces[i], plain.pieces[i]);
    EXPECT_EQ(fast.stand, plain.stand);
  }
}

TEST(BreakWalk, ABlastThatIsNoPlaceSelectsNothing) {
  // A blast not a number, or infinitely far on one axis (an object scaled to 0 there).
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // One bad axis is enough to select nothing, even when the other two are ordinary numbers. Such a
  // blast is not an error: it gives the same empty result as a miss.
  for (const Vec3& blast : {Vec3(nan), Vec3(0, nan, 0), Vec3(0, 0, -inf), Vec3(inf, 0, nan)}) {
    for (const bool slab : {false, true}) {
      BreakPlan plan;
      plan.slab = slab;
      plan.posLocBoom = blast;
      plan.wantsStand = true;
      const BreakResult result = RunBreak(Tests::WallMesh({4, 2, 1}, 8), plan);
      EXPECT_TRUE(result.pieces.empty()) << blast.x << " " << blast.y << " " << blast.z;
      EXPECT_FALSE(result.stand.has_value());
    }
  }
}

TEST(VertexBoxes, AVertexOnAFaceIsFiledUnderBothBoxesHoweverTheBoxesAreSpaced) {
  // Three boxes along x of lengths 0.1, 4.9 and 1; one box across y and z.
  const BoxRow x{-1, {0, 0.1f, 5}, {0.1f, 5, 6}};
  const BoxRow yz{0, {-1}, {1}};
  SourceMesh mesh;
  mesh.vertices = {{0.1f, 0, 0}, {5, 0, 0}, {3, 0, 0}, {7, 0, 0}, {Vec3(NAN)}};
  const VertexBoxes boxes(mesh, {x, yz, yz});
  // The vertex at 0.1 lies on the face of the first two boxes and the one at 5 on that of the last
  // two, so each is listed twice. The one at 7 is beyond the row and NAN has no place, so neither
  // appears.
  const std::vector<std::vector<int>> held = {{0}, {0, 1, 2}, {1}};
  for (int i = 0; i < 3; ++i) {
    const VerticesOldNew map = boxes.Select({i - 1, 0, 0}, {x.lo[i], -1, -1}, {x.hi[i], 1, 1});
    EXPECT_EQ(map.Sources(), held[i]) << i;
  }
}

}  // namespace
