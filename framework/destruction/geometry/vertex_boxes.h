#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "framework/destruction/geometry/fragment_mesh.h"
#include "framework/destruction/geometry/source_mesh.h"

namespace Corvane {

/// A box of a lattice, by its whole-number place along each axis.
using BoxKey = glm::ivec3;

/// A mesh's vertices and triangles sorted once into a lattice of boxes, so that a break reads
/// only the few near each box instead of the whole mesh. Box (i, j, k) spans, on each axis,
/// `origin` + (i - `shift`) * `step` to `origin` + (i + 1 - `shift`) * `step`; an axis whose step
/// is 0 has one box holding every vertex. A vertex near a face is filed under both boxes, so a
/// box's exact test always finds it. Only the boxes from `first` to `last` are ever read, so only
/// they are kept: the lattice is never larger than that window, whatever the mesh's size. A vertex
/// or an origin that is not a number, or that lies infinitely far, is filed nowhere.
class VertexBoxes {
 public:
  VertexBoxes(const SourceMesh& mesh, const Vec3& origin, const Vec3& step, float shift,
              const BoxKey& first, const BoxKey& last);

  /// What `Get_VerticesOldNew` gives for these bounds, reading only box `key`'s vertices; the
  /// bounds must lie within that box, give or take rounding.
  VerticesOldNew Select(const BoxKey& key, const Vec3& min, const Vec3& max) const;
  /// The triangles, ascending, that have a corner in the map.
  std::vector<int> TrianglesTouching(const VerticesOldNew& map) const;

 private:
  /// The vertices filed under a box, ascending, or an empty range.
  std::pair<const int*, const int*> Filed(BoxKey key) const;

  const SourceMesh& mesh_;
  /// The boxes that hold vertices lie within `low_` to `high_`; box b's vertices are
  /// `boxVertices_`[`boxStart_`[b] .. `boxStart_`[b + 1]), b counted with z fastest.
  BoxKey low_{0, 0, 0};
  BoxKey high_{-1, -1, -1};
  std::vector<int> boxStart_;
  std::vector<int> boxVertices_;
  /// The last query that saw each triangle, to list it once.
  mutable std::vector<int> seen_;
  mutable int query_ = 0;
  /// Each vertex's triangles, as ranges of `vertexTriangles_`.
  std::vector<int> triangleStart_;
  std::vector<int> vertexTriangles_;
  std::array<bool, 3> flat_{};
};

}  // namespace Corvane
