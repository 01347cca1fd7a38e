/*
 * Cuts a mesh with a plane across one axis, keeps one side and closes or reshapes the opening,
 * working on plain arrays that are copied from an engine mesh and written back at the end. The cut
 * drops vertices, makes new ones where triangle sides cross the plane, and leaves behind records
 * of those sides and of the cut triangles. Filling the hole uses the side records to add a cap;
 * crushing uses them to move the cut vertices, after which the band of cut triangles can become a
 * sub-mesh of its own. These steps therefore need the cut to run first. Separate helpers keep only
 * the whole triangles within a box or column.
 */
#include "framework/destruction/geometry/mesh_cutter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/core/matt.h"
#include "framework/destruction/geometry/source_mesh.h"

namespace Corvane {

// Packs the pair into one number, first index in the high half, so (1, 2) and (2, 1) are different
// keys. Going through unsigned 32-bit values keeps a sign from spreading into the other half.
std::uint64_t CutVertices::Key(const SplitEdge& edge) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(edge.first)) << 32) |
         static_cast<std::uint32_t>(edge.second);
}

int CutVertices::Find(const SplitEdge& edge) const {
  const auto found = index_.find(Key(edge));
  return found == index_.end() ? -1 : found->second;
}

void CutVertices::Add(const SplitEdge& edge, int vertex) {
  // The first vertex given for an edge stays; a repeat changes neither the index nor the list. The
  // entries thus keep the order of adding, which the cap's vertex order follows.
  if (index_.try_emplace(Key(edge), vertex).second) entries_.push_back({edge, vertex});
}

void SplitEdges::Add(const SplitEdge& edge) {
  // Two triangles that share a cut side both report it, and this keeps it in the list once, at its
  // first place.
  if (Contains(edge)) return;
  index_.Add(edge, 0);
  list_.push_back(edge);
}

namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

int Axis(KordinataSplit axis) { return static_cast<int>(axis); }

/// The two in-plane axes that a planar texture runs along.
std::pair<int, int> PlaneAxes(KordinataSplit axis) {
  switch (axis) {
    case KordinataSplit::XXX:
      return {1, 2};
    case KordinataSplit::YYY:
      return {0, 2};
    default:
      return {0, 1};
  }
}

/// The vertices strictly inside the box, renumbered in old order: old to new (-1 for dropped).
struct KeptVertices {
  std::vector<int> oldToNew;
  std::vector<Vec3> vertices;
  std::vector<Vec2> uv;
};

// Positions and texture coordinates are filtered through the same old-to-new table, so both arrays
// stay aligned.
KeptVertices Keep(const SplitMeshInfo& info, const Vec3& min, const Vec3& max) {
  KeptVertices kept;
  std::vector<int> oldIndices;
  Fun_Vertices::Get_VerticesOldNew(info.vertices, min, max, oldIndices, kept.vertices,
                                   kept.oldToNew);
  Fun_UV::Get_newUV(info.uv, kept.oldToNew, kept.uv);
  return kept;
}

/// The old index triples of one sub-mesh.
std::vector<int> SubMeshTriples(const SplitMeshInfo& info, int subMesh) {
  const Engine::SubMesh& range = info.subMesh[subMesh];
  return {info.triangles.begin() + range.indexStart,
          info.triangles.begin() + range.indexStart + range.indexCount};
}

/// Replaces the index list by the sub-meshes' lists end to end, keeping the sub-mesh count.
void LayOut(SplitMeshInfo& info, const std::vector<std::vector<int>>& first,
            const std::vector<std::vector<int>>* second) {
  // The old index list is discarded first, so callers must have copied out what they need. With
  // first lists of 6 and 3 indices and second lists of 3 and 0, the ranges become (0, 9) and (9,
  // 3).
  info.triangles.clear();
  for (std::size_t i = 0; i < first.size(); ++i) {
    const int start = static_cast<int>(info.triangles.size());
    info.triangles.insert(info.triangles.end(), first[i].begin(), first[i].end());
    if (second)
      info.triangles.insert(info.triangles.end(), (*second)[i].begin(), (*second)[i].end());
    info.subMesh[i] = {start, static_cast<int>(info.triangles.size()) - start};
  }
}

/// The box of the given vertices, or nothing.
bool BoxOf(const SplitMeshInfo& info, const std::vector<int>& indices, Vec3& min, Vec3& max) {
  // Starts inside out so that the first vertex sets both ends. With no indices it stays that way,
  // and the false result tells the caller not to use it.
  min = Vec3(std::numeric_limits<float>::max());
  max = -min;
  for (const int i : indices) {
    min = glm::min(min, info.vertices[i]);
    max = glm::max(max, info.vertices[i]);
  }
  return !indices.empty();
}

Vec2 PlanarUv(const Vec3& v, const Vec3& min, const Vec3& max, KordinataSplit axis) {
  const auto [u, w] = PlaneAxes(axis);
  return {Matt::Get_Y2(min[u], v[u], max[u], 0, 1), Matt::Get_Y2(min[w], v[w], max[w], 0, 1)};
}

void AppendSubMesh(SplitMeshInfo& info, int count) {
  // The new range starts where the last one ends, so the caller must put exactly `count` indices
  // at the end of the triangle list, and that list must end with the last sub-mesh.
  const int start =
      info.subMesh.empty() ? 0 : info.subMesh.back().indexStart + info.subMesh.back().indexCount;
  info.subMesh.push_back({start, count});
}

}  // namespace

void Fun_Vertices::Get_VerticesOldNew(const std::vector<Vec3>& verticesOld, const Vec3& OtDoMin,
                                      const Vec3& OtDoMax, std::vector<int>& list_oldN,
                                      std::vector<Vec3>& list_NewV,
                                      std::vector<int>& dic_oldN_newN) {
  list_oldN.clear();
  list_NewV.clear();
  dic_oldN_newN.assign(verticesOld.size(), -1);
  const Vec3& min = OtDoMin;
  const Vec3& max = OtDoMax;
  for (std::size_t i = 0; i < verticesOld.size(); ++i) {
    const Vec3& v = verticesOld[i];
    // Strict on all six faces: a vertex lying exactly on the cutting plane is dropped and later
    // replaced by a cut vertex at the same place. A coordinate that is not a number fails too.
    if (min.x < v.x && v.x < max.x && min.y < v.y && v.y < max.y && min.z < v.z && v.z < max.z) {
      dic_oldN_newN[i] = static_cast<int>(list_NewV.size());
      list_oldN.push_back(static_cast<int>(i));
      list_NewV.push_back(v);
    }
  }
}

void Fun_UV::Get_newUV(const std::vector<Vec2>& uvOld, const std::vector<int>& dic_oldN_newN,
                       std::vector<Vec2>& uvNew) {
  uvNew.clear();
  for (std::size_t i = 0; i < dic_oldN_newN.size(); ++i) {
    const int made = dic_oldN_newN[i];
    if (made < 0) continue;
    if (static_cast<int>(uvNew.size()) <= made) uvNew.resize(made + 1);
    // The checked access throws if there are fewer texture coordinates than a kept vertex needs.
    uvNew[made] = uvOld.at(i);
  }
}

void Fun_Triangles::Get_Triangles_3points(const std::vector<int>& trianglesOld,
                                          const std::vector<int>& dic_oldN_newN,
                                          std::vector<int>& trianglesNew) {
  trianglesNew.clear();
  for (std::size_t t = 0; t + 2 < trianglesOld.size(); t += 3) {
    const int a = dic_oldN_newN[trianglesOld[t]];
    const int b = dic_oldN_newN[trianglesOld[t + 1]];
    const int c = dic_oldN_newN[trianglesOld[t + 2]];
    // One dropped corner removes the whole triangle; what is left of it on the kept side is
    // rebuilt elsewhere from the cut edges.
    if (a >= 0 && b >= 0 && c >= 0) trianglesNew.insert(trianglesNew.end(), {a, b, c});
  }
}

void Fun_Triangles::GraniSplit_ADD(SplitEdges& gran_oldN_oldN, const SplitEdge& edge) {
  gran_oldN_oldN.Add(edge);
}

void Fun_Triangles::Get_GraniSplit(const std::vector<int>& trianglesOld,
                                   const std::vector<int>& dic_oldN_newN,
                                   SplitEdges& gran_oldN_oldN, std::vector<int>& trianglesOld_1_0_0,
                                   std::vector<int>& trianglesOld_1_1_0) {
  // The outputs are reset on each call, so a caller that goes through several sub-meshes has to
  // gather the results itself.
  gran_oldN_oldN = {};
  trianglesOld_1_0_0.clear();
  trianglesOld_1_1_0.clear();
  for (std::size_t t = 0; t + 2 < trianglesOld.size(); t += 3) {
    const int a = trianglesOld[t];
    const int b = trianglesOld[t + 1];
    const int c = trianglesOld[t + 2];
    const bool ka = dic_oldN_newN[a] >= 0;
    const bool kb = dic_oldN_newN[b] >= 0;
    const bool kc = dic_oldN_newN[c] >= 0;
    const int count = ka + kb + kc;
    // Triangles wholly on one side have no side that crosses the plane.
    if (count == 0 || count == 3) continue;
    // An edge is stored with its kept end first, whatever its direction in the triangle.
    // Neighbours that run along the side in opposite directions therefore produce the same key.
    if (ka && !kb) GraniSplit_ADD(gran_oldN_oldN, {a, b});
    if (ka && !kc) GraniSplit_ADD(gran_oldN_oldN, {a, c});
    if (kb && !ka) GraniSplit_ADD(gran_oldN_oldN, {b, a});
    if (kb && !kc) GraniSplit_ADD(gran_oldN_oldN, {b, c});
    if (kc && !ka) GraniSplit_ADD(gran_oldN_oldN, {c, a});
    if (kc && !kb) GraniSplit_ADD(gran_oldN_oldN, {c, b});
    // Turned, never mirrored, so every triangle made from it keeps its winding.
    std::vector<int>& into = count == 1 ? trianglesOld_1_0_0 : trianglesOld_1_1_0;
    // After turning, a lone kept corner comes first and a lone dropped corner comes last. If only
    // b is kept, or only a is dropped, the result is (b, c, a).
    if (count == 1 ? ka : !kc) {
      into.insert(into.end(), {a, b, c});
    } else if (count == 1 ? kb : !ka) {
      into.insert(into.end(), {b, c, a});
    } else {
      into.insert(into.end(), {c, a, b});
    }
  }
}

SplitMeshInfo Fun_Mesh::Write_SplitMeshInfo(const Engine::Mesh& mesh) {
  // The steps that follow use these indices without range checks of their own, so the mesh has to
  // be checked before it is copied.
  SourceMesh::Of(mesh).Check();
  SplitMeshInfo info;
  info.vertices = mesh.Vertices();
  info.triangles = mesh.Triangles();
  info.uv = mesh.Uv();
  info.subMesh = mesh.SubMeshes();
  return info;
}

void Fun_CatMesh::OneSide_newVertices(SplitMeshInfo& info, KordinataSplit axis, float valueSplit,
                                      bool isRestRight) {
  const int k = Axis(axis);
  // Only the plane bounds the kept side: no vertex is lost for lying far from the origin.
  Vec3 min(-kInf);
  Vec3 max(kInf);
  (isRestRight ? min : max)[k] = valueSplit;
  KeptVertices kept = Keep(info, min, max);

  const int subMeshCount = static_cast<int>(info.subMesh.size());
  // Shared by all sub-meshes, unlike the edge list below, so a side on the border between two of
  // them gets a single cut vertex and the surface stays joined.
  CutVertices cuts;
  std::vector<int> oneKeptAll;
  std::vector<int> twoKeptAll;
  std::vector<std::vector<int>> whole(subMeshCount);
  std::vector<std::vector<int>> made(subMeshCount);
  for (int s = 0; s < subMeshCount; ++s) {
    const std::vector<int> triples = SubMeshTriples(info, s);
    Fun_Triangles::Get_Triangles_3points(triples, kept.oldToNew, whole[s]);

    SplitEdges edges;
    std::vector<int> oneKept;
    std::vector<int> twoKept;
    Fun_Triangles::Get_GraniSplit(triples, kept.oldToNew, edges, oneKept, twoKept);

    for (const SplitEdge& edge : edges.List()) {
      if (cuts.Find(edge) >= 0) continue;
      const Vec3& p = info.vertices[edge.first];
      const Vec3& q = info.vertices[edge.second];
      // The fraction of the way from the kept end to the dropped one: with the plane at 0, p at 3
      // and q at -1, t is 3 / 4 and the new vertex lands at 3 - 4 * 0.75 = 0.
      float t = std::abs((p[k] - valueSplit) / (p[k] - q[k]));
      // A dropped end level with the kept one (dropped for a coordinate that is not a number)
      // gives no fraction; its own place closes the surface as one on the plane does.
      if (!(t <= 1)) t = 1;
      // The index is read before the push, and position and texture coordinate are added together
      // to keep the arrays in step.
      cuts.Add(edge, static_cast<int>(kept.vertices.size()));
      kept.vertices.push_back(p + (q - p) * t);
      kept.uv.push_back(info.uv[edge.second]);
    }

    const auto newOf = [&](int old) { return kept.oldToNew[old]; };
    const auto cut = [&](int from, int to) { return cuts.Find({from, to}); };
    for (std::size_t t = 0; t < oneKept.size(); t += 3) {
      const int p = oneKept[t];
      const int q = oneKept[t + 1];
      const int r = oneKept[t + 2];
      // Only the tip at p remains, with both dropped corners replaced by cuts on the sides leading
      // to them.
      made[s].insert(made[s].end(), {newOf(p), cut(p, q), cut(p, r)});
    }
    for (std::size_t t = 0; t < twoKept.size(); t += 3) {
      const int p = twoKept[t];
      const int q = twoKept[t + 1];
      const int r = twoKept[t + 2];
      // What remains is a four-sided shape p, q, cut(q, r), cut(p, r), split along the line from q
      // to cut(p, r). Both halves keep the winding of the source triangle.
      made[s].insert(made[s].end(),
                     {newOf(p), newOf(q), cut(p, r), newOf(q), cut(q, r), cut(p, r)});
    }
    oneKeptAll.insert(oneKeptAll.end(), oneKept.begin(), oneKept.end());
    twoKeptAll.insert(twoKeptAll.end(), twoKept.begin(), twoKept.end());
  }

  // Replaced only after the loop, which still reads old positions through old indices.
  info.vertices = std::move(kept.vertices);
  info.uv = std::move(kept.uv);
  // Must run before the two lists are moved away below.
  LayOut(info, whole, &made);
  // The keys still hold vertex numbers from before the cut, as do the two triangle lists after it.
  // Only the stored values index the new vertex array.
  info.HOLE_dic_granOld_newN = std::move(cuts);
  info.HOLE_trianglesOld_1_0_0 = std::move(oneKeptAll);
  info.HOLE_trianglesOld_1_1_0 = std::move(twoKeptAll);
  info.SUB_trianglesNew = std::move(whole);
  info.SUB_trianglesNew2 = std::move(made);
}

void Fun_Mesh::Fill_hole(SplitMeshInfo& info, KordinataSplit axis) {
  std::vector<int> cutIndices;
  for (const auto& [edge, vertex] : info.HOLE_dic_granOld_newN.Entries()) {
    cutIndices.push_back(vertex);
  }
  Vec3 min;
  Vec3 max;
  Vec3 centre{0, 0, 0};
  // Without cut edges the box is unusable, but then the loop that takes texture coordinates from
  // it has nothing to go through either.
  if (BoxOf(info, cutIndices, min, max)) {
    centre = min + (max - min) * 0.5f;
  } else if (!info.vertices.empty()) {
    // No cap to centre: stand inside the mesh's own extent so as not to widen its bounds.
    std::vector<int> all(info.vertices.size());
    for (std::size_t i = 0; i < all.size(); ++i) all[i] = static_cast<int>(i);
    Vec3 low;
    Vec3 high;
    BoxOf(info, all, low, high);
    centre = low + (high - low) * 0.5f;
  }
  const int c = static_cast<int>(info.vertices.size());
  info.vertices.push_back(centre);
  info.uv.push_back({0.5f, 0.5f});

  // The cap gets its own copies of the cut vertices, so it can carry a flat texture and its own
  // normals while the side surface keeps its values.
  CutVertices copies;
  for (const auto& [edge, vertex] : info.HOLE_dic_granOld_newN.Entries()) {
    copies.Add(edge, static_cast<int>(info.vertices.size()));
    // Held by value because the push may move the array, and the position is needed again for the
    // texture coordinate.
    const Vec3 position = info.vertices[vertex];
    info.vertices.push_back(position);
    info.uv.push_back(PlanarUv(position, min, max, axis));
  }

  std::vector<int> cap;
  const auto& one = info.HOLE_trianglesOld_1_0_0;
  for (std::size_t t = 0; t + 2 < one.size(); t += 3) {
    // The side surface runs from the first cut to the second along this edge. The cap triangle
    // goes first cut, centre, second cut and so returns the opposite way, which makes the two
    // surfaces face consistently.
    cap.insert(cap.end(),
               {copies.Find({one[t], one[t + 1]}), c, copies.Find({one[t], one[t + 2]})});
  }
  const auto& two = info.HOLE_trianglesOld_1_1_0;
  for (std::size_t t = 0; t + 2 < two.size(); t += 3) {
    cap.insert(cap.end(),
               {copies.Find({two[t + 1], two[t + 2]}), c, copies.Find({two[t], two[t + 2]})});
  }
  // Added even when the cap is empty, so a fill always raises the sub-mesh count by one.
  AppendSubMesh(info, static_cast<int>(cap.size()));
  info.triangles.insert(info.triangles.end(), cap.begin(), cap.end());
  // The records are used up here, so a later crush finds no vertices to move.
  info.HOLE_dic_granOld_newN = {};
  info.HOLE_trianglesOld_1_0_0.clear();
  info.HOLE_trianglesOld_1_1_0.clear();
}

void Fun_Mesh::Crush_hole(SplitMeshInfo& info, KordinataSplit axis, float valueSplit) {
  for (const auto& [edge, vertex] : info.HOLE_dic_granOld_newN.Entries()) {
    // Moves the side surface's own cut vertices. Do this before the band is split off, because the
    // band then copies these positions and no longer refers to the originals.
    info.vertices[vertex][Axis(axis)] = valueSplit;
  }
}

void Fun_Mesh::CreatNewSub_from_CrushHole(SplitMeshInfo& info, KordinataSplit axis) {
  std::vector<int> band;
  for (const auto& list : info.SUB_trianglesNew2) band.insert(band.end(), list.begin(), list.end());
  Vec3 min;
  Vec3 max;
  BoxOf(info, band, min, max);
  // Sized before any copies are added, which is enough because the band's entries refer only to
  // vertices that already exist. Each distinct vertex is copied once, so band triangles stay
  // joined to one another but not to the rest.
  std::vector<int> copyOf(info.vertices.size(), -1);
  for (int& entry : band) {
    if (copyOf[entry] < 0) {
      copyOf[entry] = static_cast<int>(info.vertices.size());
      const Vec3 position = info.vertices[entry];
      info.vertices.push_back(position);
      info.uv.push_back(PlanarUv(position, min, max, axis));
    }
    entry = copyOf[entry];
  }
  // Lays out only the whole triangles, taking the band out of its old sub-meshes. This has to
  // precede the append, which starts at the new end: whole lists of 6 and 3 indices and a band of
  // 9 give (0, 6), (6, 3) and (9, 9).
  LayOut(info, info.SUB_trianglesNew, nullptr);
  AppendSubMesh(info, static_cast<int>(band.size()));
  info.triangles.insert(info.triangles.end(), band.begin(), band.end());
}

// Makes no new vertices: a triangle that reaches over the box's faces disappears entirely, leaving
// a jagged edge.
void Fun_CatMesh::Diapozon_onlyOldVertices(SplitMeshInfo& info, const Vec3& OtDoMin,
                                           const Vec3& OtDoMax) {
  KeptVertices kept = Keep(info, OtDoMin, OtDoMax);
  std::vector<std::vector<int>> whole(info.subMesh.size());
  for (std::size_t s = 0; s < whole.size(); ++s) {
    Fun_Triangles::Get_Triangles_3points(SubMeshTriples(info, static_cast<int>(s)), kept.oldToNew,
                                         whole[s]);
  }
  info.vertices = std::move(kept.vertices);
  info.uv = std::move(kept.uv);
  LayOut(info, whole, nullptr);
  info.SUB_trianglesNew = std::move(whole);
}

// `valueSplit` is half the column's width here, not a plane: a centre x of 5 with 2 keeps 3 < x <
// 7. Zero or less keeps nothing, as the bounds are strict.
void Fun_CatMesh::PointXZ_onlyOldVertices(SplitMeshInfo& info, const Vec3& pointCen,
                                          float valueSplit) {
  // The column has no top or bottom, so no vertex is lost for its height.
  Diapozon_onlyOldVertices(info, {pointCen.x - valueSplit, -kInf, pointCen.z - valueSplit},
                           {pointCen.x + valueSplit, kInf, pointCen.z + valueSplit});
}

void Fun_Mesh::IncreaseCoordinate(SplitMeshInfo& info, KordinataSplit axis, float multiplication) {
  // Scales about zero, not about the mesh's middle, and leaves the index order alone, so a
  // negative factor turns the faces round.
  for (Vec3& v : info.vertices) v[Axis(axis)] *= multiplication;
}

void Fun_Mesh::Creat_mesh(const SplitMeshInfo& info, Engine::Mesh& mesh) {
  mesh.Clear();
  mesh.SetVertices(info.vertices);
  mesh.SetUv(info.uv);
  mesh.SetTriangles(info.triangles);
  // The count is set before the ranges are filled in, so that each index s has a sub-mesh to go
  // to.
  mesh.SetSubMeshCount(static_cast<int>(info.subMesh.size()));
  for (std::size_t s = 0; s < info.subMesh.size(); ++s) {
    mesh.SetSubMesh(static_cast<int>(s), info.subMesh[s]);
  }
  // Only positions, texture coordinates and indices are passed over, so normals and bounds have to
  // be derived from the new geometry.
  mesh.RecalculateNormals();
  mesh.RecalculateBounds();
  mesh.Optimize();
}

void Fun_Collider::Creat_meshCollider_light(const SplitMeshInfo& info, Engine::Mesh& mesh) {
  mesh.Clear();
  // Passes just positions and indices; texture coordinates, sub-mesh ranges and normals are left
  // out.
  mesh.SetVertices(info.vertices);
  mesh.SetTriangles(info.triangles);
}

}  // namespace Corvane
