#include "framework/destruction/geometry/fragment_mesh.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/base/error.h"
#include "framework/destruction/geometry/break_walk.h"

namespace {

using namespace Corvane;  // NOLINT(google-build-using-namespace)

/// One sub-mesh over the given triangles, with a texture coordinate per vertex.
SourceMesh Triangles(std::vector<Vec3> vertices, std::vector<int> triangles) {
  SourceMesh mesh;
  mesh.uv.resize(vertices.size());
  for (std::size_t i = 0; i < vertices.size(); ++i) mesh.uv[i] = {static_cast<float>(i), 0};
  mesh.vertices = std::move(vertices);
  mesh.subMeshes = {{0, static_cast<int>(triangles.size())}};
  mesh.triangles = std::move(triangles);
  return mesh;
}

VerticesOldNew Selecting(std::initializer_list<int> sources) {
  VerticesOldNew map;
  for (const int source : sources) map.Add(source);
  return map;
}

ParamMeshBreakOb Build(const SourceMesh& mesh, VerticesOldNew map,
                       TypeBackWall wall = TypeBackWall::not_, bool recentre = false,
                       float width = 0.2f) {
  return CreatMesh(mesh, map, Razrezaem::rovno_5, wall, recentre, width);
}

const Vec3 p{0, 0, 0};
const Vec3 q1{2, 0, 0};
const Vec3 q2{0, 2, 0};
const Vec3 r{2, 2, 0};

TEST(FragmentMesh, PullsOutsideCornersTowardTheNeighbourThatSharesThem) {
  // The one-in triangle (p, q1, q2) comes first, then the two-in triangle (p, r, q1).
  const SourceMesh mesh = Triangles({p, q1, q2, r}, {0, 1, 2, 0, 3, 1});
  const ParamMeshBreakOb piece = Build(mesh, Selecting({0, 3}));
  // New order: p, r, then q1 and q2 as the first triangle met them.
  ASSERT_EQ(piece.newVertices.size(), 4u);
  EXPECT_EQ(piece.newVertices[0], p);
  EXPECT_EQ(piece.newVertices[1], r);
  EXPECT_EQ(piece.newVertices[2], (q1 + r) * 0.5f) << "the shared corner goes toward the other";
  EXPECT_EQ(piece.newVertices[3], (q2 + p) * 0.5f);
  EXPECT_EQ(piece.newTriangles, (std::vector<int>{0, 2, 3, 0, 1, 2}));
  EXPECT_EQ(piece.newUV1[2], mesh.uv[1]);
}

TEST(FragmentMesh, PullsLoneCutTrianglesTowardTheirInsideCorners) {
  const ParamMeshBreakOb oneIn = Build(Triangles({p, q1, q2}, {0, 1, 2}), Selecting({0}));
  EXPECT_EQ(oneIn.newVertices[1], q1 * 0.5f);
  EXPECT_EQ(oneIn.newVertices[2], q2 * 0.5f);
  // A two-in triangle (r1, r2, u) alone: u goes toward r2.
  const ParamMeshBreakOb twoIn = Build(Triangles({p, r, q2}, {0, 1, 2}), Selecting({0, 1}));
  EXPECT_EQ(twoIn.newVertices[2], (q2 + r) * 0.5f);
}

TEST(FragmentMesh, PullsAnOutsideVertexOnceWhateverSharesIt) {
  // q2 lies in two one-in triangles; the first pair recorded for it wins.
  const SourceMesh mesh = Triangles({p, q1, q2, r}, {0, 1, 2, 3, 2, 1});
  const ParamMeshBreakOb piece = Build(mesh, Selecting({0, 3}));
  EXPECT_EQ(piece.newVertices[3], (q2 + p) * 0.5f);
  EXPECT_EQ(piece.newVertices[2], (q1 + p) * 0.5f);
  // The one-in triangle (p, q1, q2) has no neighbour sharing p, so it pulls q1 toward p in the
  // first pass, before the two-in triangle (r1, r2, q1) could pull it toward r2 in the second.
  const Vec3 r1{4, -1, 0};
  const Vec3 r2{4, 1, 0};
  for (const bool plain : {true, false}) {
    const SourceMesh pair = Triangles({p, q1, q2, r1, r2}, {0, 1, 2, 3, 4, 1});
    VerticesOldNew map = Selecting({0, 3, 4});
    const std::vector<int> candidates = {0, 1};
    const ParamMeshBreakOb both = CreatMesh(pair, map, Razrezaem::rovno_5, TypeBackWall::not_,
                                            false, 0, plain ? nullptr : &candidates);
    EXPECT_EQ(both.newVertices[3], (q1 + p) * 0.5f) << plain;
  }
}

TEST(FragmentMesh, ThinWallRepeatsEveryTriangleBackwardsOnACopy) {
  const SourceMesh mesh = Triangles({p, q1, q2, r}, {0, 1, 2, 1, 3, 2});
  const ParamMeshBreakOb piece = Build(mesh, Selecting({0, 1, 2, 3}), TypeBackWall::thin);
  ASSERT_EQ(piece.newVertices.size(), 8u);
  EXPECT_EQ(piece.newTriangles, (std::vector<int>{0, 1, 2, 1, 3, 2, 6, 7, 5, 6, 5, 4}));
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(piece.newVertices[4 + i], piece.newVertices[i]);
    EXPECT_EQ(piece.newUV1[4 + i], piece.newUV1[i]);
  }
  EXPECT_EQ(piece.newSubMesh, (std::vector<Engine::SubMesh>{{0, 12}}));
  // A cut piece's thin wall is its front turned back, with no rim.
  const ParamMeshBreakOb cut =
      Build(Triangles({p, q1, q2}, {0, 1, 2}), Selecting({0}), TypeBackWall::thin);
  EXPECT_EQ(cut.newTriangles, (std::vector<int>{0, 1, 2, 5, 4, 3}));
}

TEST(FragmentMesh, EachSubMeshKeepsItsOwnTrianglesAndTheirBackCopy) {
  SourceMesh mesh = Triangles({p, q1, q2, r}, {0, 1, 2, 1, 3, 2});
  mesh.subMeshes = {{0, 3}, {3, 3}};
  const ParamMeshBreakOb piece = Build(mesh, Selecting({0, 1, 2, 3}), TypeBackWall::thin);
  EXPECT_EQ(piece.newTriangles, (std::vector<int>{0, 1, 2, 6, 5, 4, 1, 3, 2, 6, 7, 5}));
  EXPECT_EQ(piece.newSubMesh, (std::vector<Engine::SubMesh>{{0, 6}, {6, 6}}));
}

TEST(FragmentMesh, FatWallMovesTheCopyInwardAndAddsARimAlongTheCut) {
  const SourceMesh mesh = Triangles({{0, 1, -1}, {2, 1, -1}, {0, 3, -1}}, {0, 1, 2});
  const ParamMeshBreakOb piece = Build(mesh, Selecting({0}), TypeBackWall::fat, false, 0.25f);
  ASSERT_EQ(piece.newVertices.size(), 6u);
  EXPECT_EQ(piece.newVertices[3], Vec3(-0.25f, 0.75f, -0.75f)) << "0 counts as positive";
  // Front, back, then the rim: four triangles over the cut edge between the two pulled corners.
  EXPECT_EQ(piece.newTriangles.size(), 3u + 3u + 12u);
  EXPECT_EQ(std::vector<int>(piece.newTriangles.begin() + 6, piece.newTriangles.end()),
            (std::vector<int>{1, 2, 4, 2, 5, 4, 2, 1, 4, 5, 2, 4}));
}

TEST(FragmentMesh, EmptySelectionGivesNoVerticesAndZeroPoints) {
  SourceMesh mesh = Triangles({p, q1, q2}, {0, 1, 2});
  mesh.subMeshes = {{0, 3}, {3, 0}};
  const ParamMeshBreakOb piece = Build(mesh, VerticesOldNew{}, TypeBackWall::fat, true);
  EXPECT_TRUE(piece.newVertices.empty());
  EXPECT_TRUE(piece.newTriangles.empty());
  EXPECT_EQ(piece.newSubMesh, (std::vector<Engine::SubMesh>{{0, 0}, {0, 0}}));
  for (const Vec3& point : piece.verticesForCol) EXPECT_EQ(point, Vec3(0));
  EXPECT_EQ(piece.offsetCenter, Vec3(0));
}

TEST(FragmentMesh, ExtremesAreThePiecesOwnFarFromTheOrigin) {
  const Vec3 a{150, -300, 0};
  const Vec3 b{170, -290, 1};
  const Vec3 c{160, -280, 5};
  // d ties a on the lowest x and c on the highest y and z: the first in index order holds each.
  const Vec3 d{150, -280, 5};
  const SourceMesh mesh = Triangles({a, b, c, d}, {0, 1, 2, 0, 2, 3});
  const ParamMeshBreakOb kept = Build(mesh, Selecting({0, 1, 2, 3}));
  EXPECT_EQ(kept.verticesForCol, (std::array<Vec3, 6>{a, a, a, b, c, c}));
  const ParamMeshBreakOb centred = Build(mesh, Selecting({0, 1, 2}), TypeBackWall::not_, true);
  EXPECT_EQ(centred.offsetCenter, Vec3(160, -290, 2.5f));
  EXPECT_EQ(centred.newVertices[0], a - Vec3(160, -290, 2.5f));
  EXPECT_EQ(centred.verticesForCol[3], b - Vec3(160, -290, 2.5f));
}

TEST(FragmentMesh, RandomPullsSpanTheirWholeRangeAndNoMore) {
  // 200 lone triangles, each pulling its two outside corners toward its one selected corner.
  std::vector<Vec3> vertices;
  std::vector<int> triangles;
  VerticesOldNew map;
  for (int i = 0; i < 200; ++i) {
    const Vec3 base(10.0f * i, 0, 0);
    vertices.insert(vertices.end(), {base, base + q1, base + q2});
    triangles.insert(triangles.end(), {3 * i, 3 * i + 1, 3 * i + 2});
    map.Add(3 * i);
  }
  const SourceMesh mesh = Triangles(vertices, triangles);
  const ParamMeshBreakOb piece =
      CreatMesh(mesh, map, Razrezaem::random_3_7, TypeBackWall::not_, false, 0);
  EXPECT_EQ(map.Count(), 600) << "the builder adds the kept triangles' corners to the caller's map";
  float lowest = 1;
  float highest = 0;
  for (int i = 0; i < 200; ++i) {
    const Vec3& inside = piece.newVertices[i];
    for (const int corner : {200 + 2 * i, 201 + 2 * i}) {
      // What is left of the side of length 2: 1 - the fraction pulled.
      const float left = glm::length(piece.newVertices[corner] - inside) / 2;
      EXPECT_GE(left, 0.3f - 1e-5f);
      EXPECT_LE(left, 0.7f + 1e-5f);
      lowest = std::min(lowest, left);
      highest = std::max(highest, left);
    }
  }
  EXPECT_LT(lowest, 0.32f);
  EXPECT_GT(highest, 0.68f);
}

TEST(FragmentMesh, BadMeshesAndLengthsFailBeforeAnyWork) {
  const SourceMesh good = Triangles({p, q1, q2}, {0, 1, 2});
  SourceMesh noUv = good;
  noUv.uv.clear();
  SourceMesh outOfRange = good;
  outOfRange.triangles[2] = 3;
  SourceMesh gap = good;
  gap.subMeshes = {{0, 0}, {1, 3}};
  SourceMesh overlap = good;
  overlap.subMeshes = {{0, 3}, {0, 3}};
  SourceMesh partial = good;
  partial.subMeshes = {{0, 2}};
  for (const SourceMesh* bad : {&noUv, &outOfRange, &gap, &overlap, &partial}) {
    EXPECT_THROW({ BreakWalk walk(*bad, BreakPlan{}); }, Engine::Error);
  }
  for (const float length : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) {
    BreakPlan plan;
    plan.length = length;
    EXPECT_THROW({ BreakWalk walk(good, plan); }, Engine::Error) << length;
  }
  EXPECT_NO_THROW({ BreakWalk walk(good, BreakPlan{}); });
}

}  // namespace
