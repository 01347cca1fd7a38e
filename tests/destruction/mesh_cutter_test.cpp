/*
 * Cuts meshes along a plane across one axis and checks the half that is kept, from the index lists
 * up to closed volumes. Write_SplitMeshInfo reads a mesh into a SplitMeshInfo, OneSide_newVertices
 * keeps one side and records the new vertices on the cut edges, and then either Fill_hole caps the
 * opening or Crush_hole and CreatNewSub_from_CrushHole reshape it. These steps share the one
 * SplitMeshInfo and must run in that order. Cropping to a column and writing out the drawn and
 * collider meshes are covered at the end.
 */
#include "framework/destruction/geometry/mesh_cutter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <glm/gtc/quaternion.hpp>
#include <map>
#include <set>
#include <tuple>

#include "engine/base/error.h"
#include "tests/destruction/wall_mesh.h"

namespace {

using namespace Corvane;  // NOLINT(google-build-using-namespace)

Engine::Mesh MeshOf(const SourceMesh& source) {
  Engine::Mesh mesh;
  mesh.SetVertices(source.vertices);
  mesh.SetUv(source.uv);
  mesh.SetTriangles(source.triangles);
  mesh.SetSubMeshCount(static_cast<int>(source.subMeshes.size()));
  for (std::size_t s = 0; s < source.subMeshes.size(); ++s) {
    mesh.SetSubMesh(static_cast<int>(s), source.subMeshes[s]);
  }
  return mesh;
}

// One capped half: `right` keeps the side with values above the plane. The cut has to come first,
// because the cap is built from the edges it records.
SplitMeshInfo Capped(const Engine::Mesh& mesh, KordinataSplit axis, float value, bool right) {
  SplitMeshInfo info = Fun_Mesh::Write_SplitMeshInfo(mesh);
  Fun_CatMesh::OneSide_newVertices(info, axis, value, right);
  Fun_Mesh::Fill_hole(info, axis);
  return info;
}

/// The volume enclosed, positive for triangles wound outward.
double Volume(const SplitMeshInfo& info) {
  double volume = 0;
  for (std::size_t t = 0; t < info.triangles.size(); t += 3) {
    const glm::dvec3 a = info.vertices[info.triangles[t]];
    const glm::dvec3 b = info.vertices[info.triangles[t + 1]];
    const glm::dvec3 c = info.vertices[info.triangles[t + 2]];
    volume += glm::dot(a, glm::cross(b, c)) / 6;
  }
  return volume;
}

/// Edges, by the places of their ends, that no triangle runs back along.
int OpenEdges(const SplitMeshInfo& info) {
  using Place = std::tuple<float, float, float>;
  // Each directed edge adds 1 for itself and takes 1 from its reverse, so a pair run in both
  // directions cancels to 0. A lone triangle leaves three edges at 1 and their reverses at -1;
  // counting just the positive ones gives 3.
  std::map<std::pair<Place, Place>, int> balance;
  const auto place = [&](int i) {
    const Vec3& v = info.vertices[i];
    return Place{v.x, v.y, v.z};
  };
  for (std::size_t t = 0; t < info.triangles.size(); t += 3) {
    for (int e = 0; e < 3; ++e) {
      const Place from = place(info.triangles[t + e]);
      const Place to = place(info.triangles[t + (e + 1) % 3]);
      ++balance[{from, to}];
      --balance[{to, from}];
    }
  }
  int open = 0;
  for (const auto& [edge, count] : balance) open += count > 0 ? count : 0;
  return open;
}

/// The two axes a planar texture across `axis` runs along, in u, v order.
std::pair<int, int> InPlane(KordinataSplit axis) {
  switch (axis) {
    case KordinataSplit::XXX:
      return {1, 2};
    case KordinataSplit::YYY:
      return {0, 2};
    default:
      return {0, 1};
  }
}

/// Every vertex of the sub-mesh has the texture coordinate of its place across the sub-mesh's
/// extent on the two axes other than `axis`, which spans 0 to 1 on both.
void ExpectPlanarUv(const SplitMeshInfo& info, const Engine::SubMesh& range, KordinataSplit axis) {
  const auto [u, v] = InPlane(axis);
  // The extent is taken from the vertices the triangles use, so others in the same list do not
  // stretch it.
  Vec3 min(1e9f);
  Vec3 max(-1e9f);
  for (int i = range.indexStart; i < range.indexStart + range.indexCount; ++i) {
    min = glm::min(min, info.vertices[info.triangles[i]]);
    max = glm::max(max, info.vertices[info.triangles[i]]);
  }
  // These start at the wrong ends on purpose: an empty sub-mesh leaves them there and fails, and a
  // coordinate outside 0 to 1 fails as well.
  Vec2 low(1);
  Vec2 high(0);
  for (int i = range.indexStart; i < range.indexStart + range.indexCount; ++i) {
    const Vec3& p = info.vertices[info.triangles[i]];
    const Vec2 uv = info.uv[info.triangles[i]];
    EXPECT_NEAR(uv.x, (p[u] - min[u]) / (max[u] - min[u]), 1e-5f)
        << p.x << " " << p.y << " " << p.z;
    EXPECT_NEAR(uv.y, (p[v] - min[v]) / (max[v] - min[v]), 1e-5f)
        << p.x << " " << p.y << " " << p.z;
    low = glm::min(low, uv);
    high = glm::max(high, uv);
  }
  EXPECT_EQ(low, Vec2(0));
  EXPECT_EQ(high, Vec2(1));
}

TEST(MeshCutter, CutTrianglesTurnToTheirKeptCornersAndASharedEdgeIsListedOnce) {
  // `dic` gives each old vertex its new number, or -1 if it is dropped. `one` and `two` are the
  // triangles with one and with two kept corners, in old numbers, and `edges` are the cut edges
  // with the kept end first.
  struct Case {
    std::vector<int> dic;
    std::vector<int> one;
    std::vector<int> two;
    std::vector<SplitEdge> edges;
  };
  // Corners are rotated, not swapped, so winding survives while the kept ones move to the front.
  // With 0 and 2 kept, (0, 1, 2) becomes (2, 0, 1), with the dropped corner last.
  const std::vector<int> triangle = {0, 1, 2};
  for (const Case& c : {Case{{0, -1, -1}, {0, 1, 2}, {}, {{0, 1}, {0, 2}}},
                        Case{{-1, 0, -1}, {1, 2, 0}, {}, {{1, 0}, {1, 2}}},
                        Case{{-1, -1, 0}, {2, 0, 1}, {}, {{2, 0}, {2, 1}}},
                        Case{{0, 1, -1}, {}, {0, 1, 2}, {{0, 2}, {1, 2}}},
                        Case{{0, -1, 1}, {}, {2, 0, 1}, {{0, 1}, {2, 1}}},
                        Case{{-1, 0, 1}, {}, {1, 2, 0}, {{1, 0}, {2, 0}}},
                        Case{{0, 1, 2}, {}, {}, {}}, Case{{-1, -1, -1}, {}, {}, {}}}) {
    SplitEdges edges;
    // The leftover 7 must be gone afterwards: the lists are replaced, not added to.
    std::vector<int> one = {7};
    std::vector<int> two = {7};
    Fun_Triangles::Get_GraniSplit(triangle, c.dic, edges, one, two);
    EXPECT_EQ(one, c.one) << c.dic[0] << c.dic[1] << c.dic[2];
    EXPECT_EQ(two, c.two) << c.dic[0] << c.dic[1] << c.dic[2];
    EXPECT_EQ(edges.List(), c.edges) << c.dic[0] << c.dic[1] << c.dic[2];
  }
  SplitEdges edges;
  std::vector<int> one;
  std::vector<int> two;
  // Only vertex 0 is kept. Both triangles cross the edge (0, 2), yet it appears once, so three
  // edges come out instead of four, and later each gets a single cut vertex.
  Fun_Triangles::Get_GraniSplit({0, 1, 2, 0, 2, 3}, {0, -1, -1, -1}, edges, one, two);
  EXPECT_EQ(edges.List(), (std::vector<SplitEdge>{{0, 1}, {0, 2}, {0, 3}}));

  // Strictly inside the box, numbered in old order, with the texture coordinates to match.
  std::vector<int> oldN = {9};
  std::vector<Vec3> kept;
  std::vector<int> dic;
  // The vertices at x = 2 and x = 0 lie on the faces of the box and are left out. `oldN` lists the
  // old number of each kept vertex, and `dic` is the reverse, with -1 for the dropped ones.
  Fun_Vertices::Get_VerticesOldNew({{2, 0, 0}, {1, 0, 0}, {0.5f, 0, 0}, {0, 0, 0}}, Vec3(0, -1, -1),
                                   Vec3(2, 1, 1), oldN, kept, dic);
  EXPECT_EQ(oldN, (std::vector<int>{1, 2}));
  EXPECT_EQ(dic, (std::vector<int>{-1, 0, 1, -1}));
  std::vector<Vec2> uv;
  Fun_UV::Get_newUV({{0, 0}, {1, 1}, {2, 2}, {3, 3}}, dic, uv);
  EXPECT_EQ(uv, (std::vector<Vec2>{{1, 1}, {2, 2}}));
  std::vector<int> whole = {5};
  Fun_Triangles::Get_Triangles_3points({3, 2, 1, 0, 1, 2}, {-1, 0, 1, 2}, whole);
  EXPECT_EQ(whole, (std::vector<int>{2, 1, 0})) << "renumbered, in its winding; one dropped corner";
}

TEST(MeshCutter, CutsAndCapsTheWorkedTriangle) {
  SourceMesh source;
  source.vertices = {{0, 1, 0}, {0, -1, 0}, {1, -1, 0}};
  source.uv = {{0.1f, 0.1f}, {0.2f, 0.2f}, {0.3f, 0.3f}};
  source.triangles = {0, 1, 2};
  source.subMeshes = {{0, 3}};
  SplitMeshInfo info = Fun_Mesh::Write_SplitMeshInfo(MeshOf(source));
  // Only the corner at y = 1 is above the plane. Its edges to (0, -1, 0) and (1, -1, 0) are cut
  // halfway, at (0, 0, 0) and (0.5, 0, 0), and these take the places of the two dropped corners.
  Fun_CatMesh::OneSide_newVertices(info, KordinataSplit::YYY, 0, true);
  EXPECT_EQ(info.vertices, (std::vector<Vec3>{{0, 1, 0}, {0, 0, 0}, {0.5f, 0, 0}}));
  EXPECT_EQ(info.uv, (std::vector<Vec2>{{0.1f, 0.1f}, {0.2f, 0.2f}, {0.3f, 0.3f}}))
      << "a cut vertex takes the dropped end's coordinate";
  EXPECT_EQ(info.triangles, (std::vector<int>{0, 1, 2}));
  Fun_Mesh::Fill_hole(info, KordinataSplit::YYY);
  // The cap adds a vertex midway between the two cut vertices, then its own copies of both. The
  // copies are needed because the cap's texture coordinates differ from those on the side of the
  // mesh.
  EXPECT_EQ(info.vertices[3], Vec3(0.25f, 0, 0));
  // Across the cut, x runs from 0 to 0.5 and is stretched to 0 to 1. z has no extent here, so both
  // rim vertices get 0 for it instead of a division by zero, while the centre has (0.5, 0.5).
  EXPECT_EQ(std::vector<Vec2>(info.uv.begin() + 3, info.uv.end()),
            (std::vector<Vec2>{{0.5f, 0.5f}, {0, 0}, {1, 0}}));
  EXPECT_EQ(info.triangles, (std::vector<int>{0, 1, 2, 4, 3, 5}));
  EXPECT_EQ(info.subMesh, (std::vector<Engine::SubMesh>{{0, 3}, {3, 3}}));
  // Filling the hole uses up the record of cut edges, so anything that needs them has to read them
  // before.
  EXPECT_TRUE(info.HOLE_dic_granOld_newN.Empty());

  // A second triangle, in a sub-mesh of its own, across the same edge (a, b): one cut vertex.
  source.vertices.push_back({-1, -1, 0});
  source.uv.push_back({0.4f, 0.4f});
  source.triangles.insert(source.triangles.end(), {0, 3, 1});
  source.subMeshes = {{0, 3}, {3, 3}};
  // Cut vertices are shared across sub-meshes. The second triangle reuses number 1 for the edge
  // (a, b) and adds only number 3 for (a, d), so no crack opens between the two.
  SplitMeshInfo two = Fun_Mesh::Write_SplitMeshInfo(MeshOf(source));
  Fun_CatMesh::OneSide_newVertices(two, KordinataSplit::YYY, 0, true);
  EXPECT_EQ(two.vertices.size(), 4u) << "a, and the cuts of (a, b), (a, c) and (a, d)";
  EXPECT_EQ(two.triangles, (std::vector<int>{0, 1, 2, 0, 3, 1}));
}

TEST(MeshCutter, CapTexturesSpanTheCutOnTheTwoOtherAxes) {
  // The three sides differ, so a cap that mixed up its axes or scaled both by one length would
  // show. A cut at 0.1 is inside the mesh even on z, which ends at 0.25.
  const Engine::Mesh mesh = MeshOf(Tests::WallMesh({2, 1, 0.5f}, 8));
  for (const KordinataSplit axis :
       {KordinataSplit::XXX, KordinataSplit::YYY, KordinataSplit::ZZZ}) {
    SCOPED_TRACE(static_cast<int>(axis));
    const SplitMeshInfo capped = Capped(mesh, axis, 0.1f, true);
    ExpectPlanarUv(capped, capped.subMesh.back(), axis);
  }
}

TEST(MeshCutter, BothCappedHalvesOfAConvexMeshAreClosedAndAddUp) {
  struct Case {
    Vec3 size;
    int cells;
    int subMeshes;
    Vec3 turn;  ///< Euler angles, degrees.
    Vec3 shift;
    KordinataSplit axis;
    float value;
  };
  const Case cases[] = {
      {{2, 1, 1}, 6, 1, {0, 0, 0}, {0, 0, 0}, KordinataSplit::XXX, 0.13f},
      {{2, 1, 1}, 6, 2, {0, 0, 0}, {0, 0, 0}, KordinataSplit::XXX, 0},  // vertices on the plane
      {{1, 3, 0.5f}, 9, 2, {20, 35, 10}, {0, 0, 0}, KordinataSplit::YYY, 0.4f},
      {{4, 1, 2}, 12, 1, {60, -15, 45}, {0, 0, 0}, KordinataSplit::ZZZ, -0.3f},
      {{1, 1, 1}, 3, 2, {0, 45, 0}, {5000, -3000, 1200}, KordinataSplit::YYY, -2999.8f},
  };
  for (const Case& c : cases) {
    SourceMesh source = Tests::WallMesh(c.size, c.cells, c.subMeshes);
    const Quat turn(glm::radians(c.turn));
    for (Vec3& v : source.vertices) v = turn * v + c.shift;
    const Engine::Mesh mesh = MeshOf(source);
    SplitMeshInfo whole = Fun_Mesh::Write_SplitMeshInfo(mesh);
    // Both halves are cut from the same untouched mesh, so neither depends on the other's result.
    const SplitMeshInfo upper = Capped(mesh, c.axis, c.value, true);
    const SplitMeshInfo lower = Capped(mesh, c.axis, c.value, false);
    const double volume = Volume(whole);
    ASSERT_GT(volume, 0);
    EXPECT_EQ(OpenEdges(whole), 0);
    EXPECT_EQ(OpenEdges(upper), 0) << c.value;
    EXPECT_EQ(OpenEdges(lower), 0) << c.value;
    // A positive volume for each half also proves that its cap faces outward on both sides of the
    // plane, since the mesh is closed and wound outward before the cut.
    EXPECT_GT(Volume(upper), 0);
    EXPECT_GT(Volume(lower), 0);
    // Room for rounding grows with the distance from the origin: floats near 5000 are about 0.0005
    // apart, so a shifted cube loses more than one at the centre.
    const double tolerance = 1e-4 * volume * (1 + glm::length(c.shift));
    EXPECT_NEAR(Volume(upper) + Volume(lower), volume, tolerance) << c.value;
    // The cap is a sub-mesh of its own after the existing ones, so it can be drawn with another
    // material.
    EXPECT_EQ(upper.subMesh.size(), source.subMeshes.size() + 1);
  }
}

TEST(MeshCutter, APlaneThatMissesLeavesAnEmptyCapWithinTheMesh) {
  const Engine::Mesh mesh = MeshOf(Tests::WallMesh({2, 2, 2}, 2, 2));
  for (const bool right : {true, false}) {
    // Above the mesh: the upper half is empty, the lower one whole; both get an empty cap.
    const SplitMeshInfo half = Capped(mesh, KordinataSplit::YYY, 5, right);
    // The cap's sub-mesh is there even when nothing was cut, so the number of sub-meshes does not
    // depend on where the plane falls.
    ASSERT_EQ(half.subMesh.size(), 3u);
    EXPECT_EQ(half.subMesh.back().indexCount, 0);
    // The extra vertex is the cap's centre, which is added even without a rim. The empty upper
    // half therefore has 1 vertex, and the lower one has all of the mesh's and 1 more.
    EXPECT_EQ(half.vertices.size(), right ? 1u : mesh.Vertices().size() + 1);
    const Vec3 centre = half.vertices.back();
    // There are no cut vertices to take a middle from, so the centre needs some other place. One
    // outside would stretch the bounds, and one that is not a number fails this comparison too.
    EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(centre), Vec3(1)))) << "within the mesh";
  }
}

TEST(MeshCutter, CrushPressesTheCutAndMovesTheBandToItsOwnVertices) {
  const Engine::Mesh mesh = MeshOf(Tests::WallMesh({2, 2, 2}, 4));
  for (const KordinataSplit axis :
       {KordinataSplit::XXX, KordinataSplit::YYY, KordinataSplit::ZZZ}) {
    SCOPED_TRACE(static_cast<int>(axis));
    const int k = static_cast<int>(axis);
    SplitMeshInfo info = Fun_Mesh::Write_SplitMeshInfo(mesh);
    Fun_CatMesh::OneSide_newVertices(info, axis, 0.25f, true);
    const std::size_t before = info.vertices.size();
    const std::vector<Vec3> kept(info.vertices.begin(), info.vertices.end());
    std::vector<int> cutVertices;
    // Read before the crush, while the cut edges are surely still recorded.
    for (const auto& [edge, vertex] : info.HOLE_dic_granOld_newN.Entries()) {
      cutVertices.push_back(vertex);
    }
    ASSERT_FALSE(cutVertices.empty());
    Fun_Mesh::Crush_hole(info, axis, 0);
    for (std::size_t v = 0; v < before; ++v) {
      const bool cut = std::find(cutVertices.begin(), cutVertices.end(), v) != cutVertices.end();
      Vec3 expected = kept[v];
      // Only the coordinate along the axis changes, from the cut at 0.25 to 0. Vertices that were
      // not made by the cut stay exactly where they were.
      if (cut) expected[k] = 0;
      EXPECT_EQ(info.vertices[v], expected) << v;
    }
    // `SUB_trianglesNew` has the triangles that were left whole and `SUB_trianglesNew2` the cut
    // ones, which form the band, each by sub-mesh. Both are copied here for comparison with what
    // the next call produces.
    const std::vector<int> whole = info.SUB_trianglesNew[0];
    const std::set<int> bandSources(info.SUB_trianglesNew2[0].begin(),
                                    info.SUB_trianglesNew2[0].end());
    Fun_Mesh::CreatNewSub_from_CrushHole(info, axis);
    ASSERT_EQ(info.subMesh.size(), 2u);
    EXPECT_EQ(std::vector<int>(info.triangles.begin(), info.triangles.begin() + whole.size()),
              whole)
        << "the whole triangles keep their sub-mesh";
    const Engine::SubMesh band = info.subMesh[1];
    for (int i = band.indexStart; i < band.indexStart + band.indexCount; ++i) {
      // A vertex has one texture coordinate. The band needs planar ones, so sharing vertices with
      // the whole triangles would spoil the texture on those.
      EXPECT_GE(info.triangles[i], static_cast<int>(before)) << "the band has vertices of its own";
    }
    EXPECT_EQ(info.vertices.size() - before, bandSources.size()) << "each copied once";
    ExpectPlanarUv(info, band, axis);
  }
}

TEST(MeshCutter, CropKeepsWholeTrianglesOnlyAndNoVertexOfAnyHeightIsLost) {
  SourceMesh source = Tests::WallMesh({4, 40000, 4}, 4);
  const Engine::Mesh mesh = MeshOf(source);
  SplitMeshInfo info = Fun_Mesh::Write_SplitMeshInfo(mesh);
  // A half-width of 2.5 is more than the mesh's 2, so nothing may be lost on x or z. A drop would
  // have to come from a limit on the height, which reaches 20000 up and down.
  Fun_CatMesh::PointXZ_onlyOldVertices(info, {0, 0, 0}, 2.5f);
  EXPECT_EQ(info.vertices.size(), source.vertices.size()) << "a column has no top";
  EXPECT_EQ(info.triangles.size(), source.triangles.size());
  SplitMeshInfo cropped = Fun_Mesh::Write_SplitMeshInfo(mesh);
  Fun_CatMesh::PointXZ_onlyOldVertices(cropped, {0, 0, 0}, 1.5f);
  // Triangles crossing the side of the column are dropped whole rather than cut, so each remaining
  // corner is strictly inside it.
  for (const int v : cropped.triangles) {
    EXPECT_LT(std::abs(cropped.vertices[v].x), 1.5f);
    EXPECT_LT(std::abs(cropped.vertices[v].z), 1.5f);
  }
  EXPECT_LT(cropped.triangles.size(), source.triangles.size());
}

TEST(MeshCutter, WritesTheDrawnMeshAndTheLightCollider) {
  const Engine::Mesh mesh = MeshOf(Tests::WallMesh({2, 2, 2}, 2, 2));
  const SplitMeshInfo info = Capped(mesh, KordinataSplit::XXX, 0.3f, false);
  Engine::Mesh drawn;
  // The drawn mesh takes over every sub-mesh, the cap included, and has one texture coordinate per
  // vertex.
  Fun_Mesh::Creat_mesh(info, drawn);
  EXPECT_EQ(drawn.SubMeshes(), info.subMesh);
  EXPECT_EQ(drawn.Uv().size(), drawn.Vertices().size());
  EXPECT_NO_THROW(drawn.Check());
  EXPECT_LE(drawn.GetBounds().max.x, 0.3f);
  Engine::Mesh collider;
  Fun_Collider::Creat_meshCollider_light(info, collider);
  // The collider has the same triangles in the same order, but joined in one sub-mesh and without
  // texture coordinates.
  EXPECT_EQ(collider.SubMeshCount(), 1);
  EXPECT_EQ(collider.Triangles(), info.triangles);
  EXPECT_TRUE(collider.Uv().empty());
}

TEST(MeshCutter, RefusesAMeshItCannotReadBeforeChangingAnything) {
  Engine::Mesh noUv = MeshOf(Tests::WallMesh({1, 1, 1}, 1));
  // The cut gives new vertices texture coordinates taken from old ones, so a mesh without them is
  // refused on reading, before there is anything to cut.
  noUv.SetUv({});
  EXPECT_THROW(Fun_Mesh::Write_SplitMeshInfo(noUv), Engine::Error);
}

}  // namespace
