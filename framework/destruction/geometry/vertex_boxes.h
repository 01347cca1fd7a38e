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

/// The bounds of a row of boxes along one axis: box `first` + i spans `lo`[i] to `hi`[i], faces
/// included. A box whose bound is not a number holds nothing.
struct BoxRow {
  int first = 0;
  std::vector<float> lo;
  std::vector<float> hi;
};

/// A mesh's vertices and triangles sorted once into a lattice of boxes, so that a break reads
/// only the few near each box instead of the whole mesh. Box (i, j, k) is the one whose bounds
/// are row i of `rows`[0], row j of `rows`[1] and row k of `rows`[2]. A vertex is filed under
/// every box whose bounds hold it on each axis, found by the same comparisons as the box's own
/// test, so rounding never loses one: the lattice gives what reading the whole mesh gives, for
/// boxes of any size. Only the boxes of the rows are kept, whatever the mesh's size.
class VertexBoxes {
 public:
  VertexBoxes(const SourceMesh& mesh, std::array<BoxRow, 3> rows);

  /// What `Get_VerticesOldNew` gives for these bounds, reading only box `key`'s vertices; the
  /// bounds must be that box's own.
  VerticesOldNew Select(const BoxKey& key, const Vec3& min, const Vec3& max) const;
  /// The triangles, ascending, that have a corner in the map.
  std::vector<int> TrianglesTouching(const VerticesOldNew& map) const;

 private:
  /// The vertices filed under a box, ascending, or an empty range.
  std::pair<const int*, const int*> Filed(BoxKey key) const;

  const SourceMesh& mesh_;
  /// One axis of the lattice: its boxes' bounds, each made to rise box by box (the lowest bound
  /// of any box from here on, the highest of any box up to here), so that the boxes holding a
  /// coordinate are a run of them. An axis whose boxes all have the same bounds is one box.
  struct Axis {
    int first = 0;
    bool flat = false;
    std::vector<float> lo;
    std::vector<float> hi;
    /// For a first guess of a coordinate's box.
    float perBox = 0;
  };
  /// The run of boxes, counted from the axis's first, that holds the coordinate; false for none.
  static bool Run(const Axis& axis, float x, int& low, int& high);

  std::array<Axis, 3> axes_;
  /// The boxes that hold vertices lie within `low_` to `high_`, counted from each axis's first;
  /// box b's vertices are `boxVertices_`[`boxStart_`[b] .. `boxStart_`[b + 1]), z fastest.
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
};

}  // namespace Corvane
