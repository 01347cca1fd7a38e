#pragma once

#include <array>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/enum_names.h"
#include "engine/base/math.h"
#include "engine/graphics/mesh.h"
#include "framework/core/engine_names.h"

namespace Corvane {

/// The axis across which a cut's plane lies, in the mesh's own space.
enum class KordinataSplit : std::int32_t { XXX = 0, YYY = 1, ZZZ = 2 };

constexpr auto EnumNames(KordinataSplit) {
  return std::to_array<EnumName<KordinataSplit>>(
      {{"XXX", KordinataSplit::XXX}, {"YYY", KordinataSplit::YYY}, {"ZZZ", KordinataSplit::ZZZ}});
}

/// A cut edge: the old index of its kept end, then of its dropped end.
using SplitEdge = std::pair<int, int>;

/// The cut vertices of a cut, each edge once, in the order they were made.
class CutVertices {
 public:
  /// The new index of the edge's cut vertex, or -1.
  int Find(const SplitEdge& edge) const;
  void Add(const SplitEdge& edge, int vertex);
  const std::vector<std::pair<SplitEdge, int>>& Entries() const { return entries_; }
  bool Empty() const { return entries_.empty(); }

 private:
  static std::uint64_t Key(const SplitEdge& edge);

  std::vector<std::pair<SplitEdge, int>> entries_;
  std::unordered_map<std::uint64_t, int> index_;
};

/// The cut edges of one sub-mesh, each once, in the order they were first met.
class SplitEdges {
 public:
  bool Contains(const SplitEdge& edge) const { return index_.Find(edge) >= 0; }
  /// Appends the edge unless it is already listed.
  void Add(const SplitEdge& edge);
  const std::vector<SplitEdge>& List() const { return list_; }

 private:
  std::vector<SplitEdge> list_;
  CutVertices index_;
};

/// Which vertices a cut or crop keeps.
struct Fun_Vertices {
  /// Keeps the vertices strictly inside the box (min < v < max on every axis), numbered 0, 1, 2,
  /// ... in old order: their old indices, their positions, and old index to new, -1 for a vertex
  /// not kept. The outputs are emptied first.
  static void Get_VerticesOldNew(const std::vector<Vec3>& verticesOld, const Vec3& OtDoMin,
                                 const Vec3& OtDoMax, std::vector<int>& list_oldN,
                                 std::vector<Vec3>& list_NewV, std::vector<int>& dic_oldN_newN);
};

struct Fun_UV {
  /// The kept vertices' texture coordinates, in new-index order.
  static void Get_newUV(const std::vector<Vec2>& uvOld, const std::vector<int>& dic_oldN_newN,
                        std::vector<Vec2>& uvNew);
};

/// The triangles of one sub-mesh (old index triples) sorted by how many corners a cut keeps.
struct Fun_Triangles {
  /// The triangles with all three corners kept, renumbered, in their order and winding.
  static void Get_Triangles_3points(const std::vector<int>& trianglesOld,
                                    const std::vector<int>& dic_oldN_newN,
                                    std::vector<int>& trianglesNew);
  /// The cut edges as (kept, dropped) pairs, and the cut triangles turned so that a lone kept
  /// corner comes first, or a lone dropped corner last. The outputs are emptied first.
  static void Get_GraniSplit(const std::vector<int>& trianglesOld,
                             const std::vector<int>& dic_oldN_newN, SplitEdges& gran_oldN_oldN,
                             std::vector<int>& trianglesOld_1_0_0,
                             std::vector<int>& trianglesOld_1_1_0);
  static void GraniSplit_ADD(SplitEdges& gran_oldN_oldN, const SplitEdge& edge);
};

/// A working copy of a mesh that a cut changes, with what the last cut left for its cap or band.
/// Sub-mesh i covers `triangles` from its start for its count, and the sub-meshes lie end to end.
struct SplitMeshInfo {
  std::vector<Vec3> vertices;
  std::vector<int> triangles;
  std::vector<Vec2> uv;
  std::vector<Engine::SubMesh> subMesh;
  /// Cut edge to its cut vertex, from the last cut until its cap is made.
  CutVertices HOLE_dic_granOld_newN;
  /// Old-index triples of the cut triangles with one kept corner, that corner first.
  std::vector<int> HOLE_trianglesOld_1_0_0;
  /// Old-index triples of the cut triangles with two kept corners, the dropped one last.
  std::vector<int> HOLE_trianglesOld_1_1_0;
  /// Per sub-mesh, the triangles kept whole, and the triangles made of the cut ones.
  std::vector<std::vector<int>> SUB_trianglesNew;
  std::vector<std::vector<int>> SUB_trianglesNew2;
};

struct Fun_Mesh {
  /// A copy of the mesh's positions, indices, texture coordinates and sub-meshes. Throws
  /// `Engine::Error` for a mesh without a coordinate per vertex, with an index out of range or
  /// with sub-meshes that do not lie end to end.
  static SplitMeshInfo Write_SplitMeshInfo(const Engine::Mesh& mesh);
  /// Closes the last cut's opening with a fan about the centre of its cut vertices, as a new last
  /// sub-mesh facing away from the kept side. With nothing cut the fan is empty and its centre
  /// lies at the centre of the mesh.
  static void Fill_hole(SplitMeshInfo& info, KordinataSplit axis);
  /// Presses every cut vertex of the last cut onto the plane `axis` = `valueSplit`.
  static void Crush_hole(SplitMeshInfo& info, KordinataSplit axis, float valueSplit);
  /// Moves the last cut's triangles into a new last sub-mesh of their own vertex copies, with
  /// texture coordinates across the cut's extent in the plane of `axis`.
  static void CreatNewSub_from_CrushHole(SplitMeshInfo& info, KordinataSplit axis);
  /// Multiplies one coordinate of every vertex.
  static void IncreaseCoordinate(SplitMeshInfo& info, KordinataSplit axis, float multiplication);
  /// Writes the copy into the mesh to be drawn, optimised: its vertices may be merged and
  /// renumbered, its triangles and sub-meshes are the copy's.
  static void Creat_mesh(const SplitMeshInfo& info, Engine::Mesh& mesh);
};

struct Fun_CatMesh {
  /// Keeps the side above the plane (`isRestRight`) or below it; a vertex on the plane is on
  /// neither. Triangles across it are cut so that the kept part ends on the plane.
  static void OneSide_newVertices(SplitMeshInfo& info, KordinataSplit axis, float valueSplit,
                                  bool isRestRight);
  /// Keeps the vertices strictly inside the box, and only the triangles wholly among them.
  static void Diapozon_onlyOldVertices(SplitMeshInfo& info, const Vec3& OtDoMin,
                                       const Vec3& OtDoMax);
  /// The crop to the column of half-width `valueSplit` about `pointCen` in x and z, of any height.
  static void PointXZ_onlyOldVertices(SplitMeshInfo& info, const Vec3& pointCen, float valueSplit);
};

struct Fun_Collider {
  /// Writes only the positions and the whole index list, for a collider.
  static void Creat_meshCollider_light(const SplitMeshInfo& info, Engine::Mesh& mesh);
};

}  // namespace Corvane
