#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "framework/destruction/geometry/fragment_mesh.h"
#include "framework/destruction/geometry/source_mesh.h"
#include "framework/destruction/geometry/vertex_boxes.h"

namespace Corvane {

/// How a break cuts its object: boxes around the blast, or a grid of cells over the whole mesh.
enum class TypeBreakOb : std::int32_t { part = 0, all = 10 };

constexpr auto EnumNames(TypeBreakOb) {
  return std::to_array<EnumName<TypeBreakOb>>(
      {{"part", TypeBreakOb::part}, {"all", TypeBreakOb::all}});
}

/// The box offsets of a point break of reach N, in the order they are visited: the octahedral
/// cluster |i| + |j| + |k| < N, or, for the slab, |i| < N across 39 by 39 boxes in y and z.
std::vector<BoxKey> ClusterOrder(int countPowerBox);
std::vector<BoxKey> SlabOrder(int countPowerBox);

/// One box or cell of a break: its place in the lattice and its bounds in the mesh's space.
struct BreakBox {
  BoxKey key{0, 0, 0};
  Vec3 min{0, 0, 0};
  Vec3 max{0, 0, 0};
};

/// Everything a break needs to know, in the mesh's own space.
struct BreakPlan {
  TypeBreakOb type = TypeBreakOb::part;
  bool slab = false;
  int countPowerBox = 5;
  /// The side of a box or the target side of a cell, in mesh units. Must be positive.
  float length = 1;
  /// The blast, for a point break.
  Vec3 posLocBoom{0, 0, 0};
  TypeBackWall backWallPieces = TypeBackWall::fat;
  TypeBackWall backWallStand = TypeBackWall::thin;
  float widthWall = 0.2f;
  /// Whether the object stays, so that a point break leaves it the untaken rest.
  bool wantsStand = false;
};

/// A break visited box by box, so that the same work serves an immediate break and one spread
/// over frames. Each box with vertices gives a piece; after the last, a point break that made a
/// piece and keeps its object gives the stand mesh.
class BreakWalk {
 public:
  /// How a box finds its vertices and triangles: from boxes sorted once, or by reading the whole
  /// mesh for every box (the plain reference the fast way must equal).
  enum class Search { sorted, scan };

  /// Throws `Engine::Error` if the mesh fails `SourceMesh::Check` or the length is not positive.
  BreakWalk(SourceMesh mesh, const BreakPlan& plan, Search search = Search::sorted);
  BreakWalk(const BreakWalk&) = delete;
  BreakWalk& operator=(const BreakWalk&) = delete;

  int BoxCount() const { return static_cast<int>(boxes_.size()); }
  bool Done() const { return next_ >= boxes_.size(); }
  /// Visits the next box. Its piece, if it holds vertices, is recentred on its extent.
  std::optional<ParamMeshBreakOb> Next();
  /// The stand mesh, once `Done`, if the plan wants one and some box made a piece.
  std::optional<ParamMeshBreakOb> Stand() const;
  const std::vector<BreakBox>& Boxes() const { return boxes_; }

 private:
  SourceMesh mesh_;
  BreakPlan plan_;
  std::vector<BreakBox> boxes_;
  std::unique_ptr<VertexBoxes> sorted_;
  /// Every triangle, for the stand mesh's fast build.
  std::vector<int> allTriangles_;
  std::vector<bool> taken_;
  std::size_t next_ = 0;
  bool madePiece_ = false;
};

/// Runs a whole walk: the pieces in order, then the stand mesh if any.
struct BreakResult {
  std::vector<ParamMeshBreakOb> pieces;
  std::optional<ParamMeshBreakOb> stand;
};
BreakResult RunBreak(const SourceMesh& mesh, const BreakPlan& plan,
                     BreakWalk::Search search = BreakWalk::Search::sorted);

}  // namespace Corvane
