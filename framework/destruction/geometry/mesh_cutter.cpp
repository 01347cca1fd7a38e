#include "framework/destruction/geometry/mesh_cutter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "framework/core/matt.h"
#include "framework/destruction/geometry/source_mesh.h"

namespace Corvane {

std::uint64_t CutVertices::Key(const SplitEdge& edge) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(edge.first)) << 32) |
         static_cast<std::uint32_t>(edge.second);
}

int CutVertices::Find(const SplitEdge& edge) const {
  const auto found = index_.find(Key(edge));
  return found == index_.end() ? -1 : found->second;
}

void CutVertices::Add(const SplitEdge& edge, int vertex) {
  if (index_.try_emplace(Key(edge), vertex).second) entries_.push_back({edge, vertex});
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

KeptVertices Get_VerticesOldNew(const SplitMeshInfo& info, const Vec3& min, const Vec3& max) {
  KeptVertices kept;
  kept.oldToNew.assign(info.vertices.size(), -1);
  for (std::size_t i = 0; i < info.vertices.size(); ++i) {
    const Vec3& v = info.vertices[i];
    if (min.x < v.x && v.x < max.x && min.y < v.y && v.y < max.y && min.z < v.z && v.z < max.z) {
      kept.oldToNew[i] = static_cast<int>(kept.vertices.size());
      kept.vertices.push_back(v);
      kept.uv.push_back(info.uv[i]);
    }
  }
  return kept;
}

/// The old index triples of one sub-mesh.
std::vector<int> SubMeshTriples(const SplitMeshInfo& info, int subMesh) {
  const Engine::SubMesh& range = info.subMesh[subMesh];
  return {info.triangles.begin() + range.indexStart,
          info.triangles.begin() + range.indexStart + range.indexCount};
}

/// The triangles whose three corners are kept, renumbered.
std::vector<int> Get_Triangles_3points(const std::vector<int>& triples,
                                       const std::vector<int>& oldToNew) {
  std::vector<int> kept;
  for (std::size_t t = 0; t + 2 < triples.size(); t += 3) {
    const int a = oldToNew[triples[t]];
    const int b = oldToNew[triples[t + 1]];
    const int c = oldToNew[triples[t + 2]];
    if (a >= 0 && b >= 0 && c >= 0) kept.insert(kept.end(), {a, b, c});
  }
  return kept;
}

/// Replaces the index list by the sub-meshes' lists end to end, keeping the sub-mesh count.
void LayOut(SplitMeshInfo& info, const std::vector<std::vector<int>>& first,
            const std::vector<std::vector<int>>* second) {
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
  const int start =
      info.subMesh.empty() ? 0 : info.subMesh.back().indexStart + info.subMesh.back().indexCount;
  info.subMesh.push_back({start, count});
}

}  // namespace

SplitMeshInfo Fun_Mesh::Write_SplitMeshInfo(const Engine::Mesh& mesh) {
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
  KeptVertices kept = Get_VerticesOldNew(info, min, max);

  const int subMeshCount = static_cast<int>(info.subMesh.size());
  CutVertices cuts;
  std::vector<int> oneKeptAll;
  std::vector<int> twoKeptAll;
  std::vector<std::vector<int>> whole(subMeshCount);
  std::vector<std::vector<int>> made(subMeshCount);
  for (int s = 0; s < subMeshCount; ++s) {
    const std::vector<int> triples = SubMeshTriples(info, s);
    whole[s] = Get_Triangles_3points(triples, kept.oldToNew);

    // Get_GraniSplit: the cut edges, each once, and the cut triangles rotated.
    std::vector<SplitEdge> edges;
    CutVertices listed;
    const auto addEdge = [&](int from, int to) {
      if (listed.Find({from, to}) >= 0) return;
      listed.Add({from, to}, 0);
      edges.push_back({from, to});
    };
    std::vector<int> oneKept;
    std::vector<int> twoKept;
    for (std::size_t t = 0; t + 2 < triples.size(); t += 3) {
      const int a = triples[t];
      const int b = triples[t + 1];
      const int c = triples[t + 2];
      const bool ka = kept.oldToNew[a] >= 0;
      const bool kb = kept.oldToNew[b] >= 0;
      const bool kc = kept.oldToNew[c] >= 0;
      const int count = ka + kb + kc;
      if (count == 0 || count == 3) continue;
      if (ka && !kb) addEdge(a, b);
      if (ka && !kc) addEdge(a, c);
      if (kb && !ka) addEdge(b, a);
      if (kb && !kc) addEdge(b, c);
      if (kc && !ka) addEdge(c, a);
      if (kc && !kb) addEdge(c, b);
      if (count == 1) {
        if (ka) oneKept.insert(oneKept.end(), {a, b, c});
        if (kb) oneKept.insert(oneKept.end(), {b, c, a});
        if (kc) oneKept.insert(oneKept.end(), {c, a, b});
      } else {
        if (!kc) twoKept.insert(twoKept.end(), {a, b, c});
        if (!kb) twoKept.insert(twoKept.end(), {c, a, b});
        if (!ka) twoKept.insert(twoKept.end(), {b, c, a});
      }
    }

    for (const SplitEdge& edge : edges) {
      if (cuts.Find(edge) >= 0) continue;
      const Vec3& p = info.vertices[edge.first];
      const Vec3& q = info.vertices[edge.second];
      float t = std::abs((p[k] - valueSplit) / (p[k] - q[k]));
      // A dropped end level with the kept one (dropped for a coordinate that is not a number)
      // gives no fraction; its own place closes the surface as one on the plane does.
      if (!(t <= 1)) t = 1;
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
      made[s].insert(made[s].end(), {newOf(p), cut(p, q), cut(p, r)});
    }
    for (std::size_t t = 0; t < twoKept.size(); t += 3) {
      const int p = twoKept[t];
      const int q = twoKept[t + 1];
      const int r = twoKept[t + 2];
      made[s].insert(made[s].end(),
                     {newOf(p), newOf(q), cut(p, r), newOf(q), cut(q, r), cut(p, r)});
    }
    oneKeptAll.insert(oneKeptAll.end(), oneKept.begin(), oneKept.end());
    twoKeptAll.insert(twoKeptAll.end(), twoKept.begin(), twoKept.end());
  }

  info.vertices = std::move(kept.vertices);
  info.uv = std::move(kept.uv);
  LayOut(info, whole, &made);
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

  CutVertices copies;
  for (const auto& [edge, vertex] : info.HOLE_dic_granOld_newN.Entries()) {
    copies.Add(edge, static_cast<int>(info.vertices.size()));
    const Vec3 position = info.vertices[vertex];
    info.vertices.push_back(position);
    info.uv.push_back(PlanarUv(position, min, max, axis));
  }

  std::vector<int> cap;
  const auto& one = info.HOLE_trianglesOld_1_0_0;
  for (std::size_t t = 0; t + 2 < one.size(); t += 3) {
    cap.insert(cap.end(),
               {copies.Find({one[t], one[t + 1]}), c, copies.Find({one[t], one[t + 2]})});
  }
  const auto& two = info.HOLE_trianglesOld_1_1_0;
  for (std::size_t t = 0; t + 2 < two.size(); t += 3) {
    cap.insert(cap.end(),
               {copies.Find({two[t + 1], two[t + 2]}), c, copies.Find({two[t], two[t + 2]})});
  }
  AppendSubMesh(info, static_cast<int>(cap.size()));
  info.triangles.insert(info.triangles.end(), cap.begin(), cap.end());
  info.HOLE_dic_granOld_newN = {};
  info.HOLE_trianglesOld_1_0_0.clear();
  info.HOLE_trianglesOld_1_1_0.clear();
}

void Fun_Mesh::Crush_hole(SplitMeshInfo& info, KordinataSplit axis, float valueSplit) {
  for (const auto& [edge, vertex] : info.HOLE_dic_granOld_newN.Entries()) {
    info.vertices[vertex][Axis(axis)] = valueSplit;
  }
}

void Fun_Mesh::CreatNewSub_from_CrushHole(SplitMeshInfo& info, KordinataSplit axis) {
  std::vector<int> band;
  for (const auto& list : info.SUB_trianglesNew2) band.insert(band.end(), list.begin(), list.end());
  Vec3 min;
  Vec3 max;
  BoxOf(info, band, min, max);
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
  LayOut(info, info.SUB_trianglesNew, nullptr);
  AppendSubMesh(info, static_cast<int>(band.size()));
  info.triangles.insert(info.triangles.end(), band.begin(), band.end());
}

void Fun_CatMesh::Diapozon_onlyOldVertices(SplitMeshInfo& info, const Vec3& OtDoMin,
                                           const Vec3& OtDoMax) {
  KeptVertices kept = Get_VerticesOldNew(info, OtDoMin, OtDoMax);
  std::vector<std::vector<int>> whole(info.subMesh.size());
  for (std::size_t s = 0; s < whole.size(); ++s) {
    whole[s] = Get_Triangles_3points(SubMeshTriples(info, static_cast<int>(s)), kept.oldToNew);
  }
  info.vertices = std::move(kept.vertices);
  info.uv = std::move(kept.uv);
  LayOut(info, whole, nullptr);
  info.SUB_trianglesNew = std::move(whole);
}

void Fun_CatMesh::PointXZ_onlyOldVertices(SplitMeshInfo& info, const Vec3& pointCen,
                                          float valueSplit) {
  // The column has no top or bottom, so no vertex is lost for its height.
  Diapozon_onlyOldVertices(info, {pointCen.x - valueSplit, -kInf, pointCen.z - valueSplit},
                           {pointCen.x + valueSplit, kInf, pointCen.z + valueSplit});
}

void Fun_Mesh::IncreaseCoordinate(SplitMeshInfo& info, KordinataSplit axis, float multiplication) {
  for (Vec3& v : info.vertices) v[Axis(axis)] *= multiplication;
}

void Fun_Mesh::Creat_mesh(const SplitMeshInfo& info, Engine::Mesh& mesh) {
  mesh.Clear();
  mesh.SetVertices(info.vertices);
  mesh.SetUv(info.uv);
  mesh.SetTriangles(info.triangles);
  mesh.SetSubMeshCount(static_cast<int>(info.subMesh.size()));
  for (std::size_t s = 0; s < info.subMesh.size(); ++s) {
    mesh.SetSubMesh(static_cast<int>(s), info.subMesh[s]);
  }
  mesh.RecalculateNormals();
  mesh.RecalculateBounds();
  mesh.Optimize();
}

void Fun_Collider::Creat_meshCollider_light(const SplitMeshInfo& info, Engine::Mesh& mesh) {
  mesh.Clear();
  mesh.SetVertices(info.vertices);
  mesh.SetTriangles(info.triangles);
}

}  // namespace Corvane
