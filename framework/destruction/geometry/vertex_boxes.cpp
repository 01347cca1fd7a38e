/*
 * Files a mesh's vertices under the lattice boxes that hold them, then answers which vertices a
 * box holds and which triangles touch them. The constructor does the sorting: it makes each axis's
 * bounds rise, asks `Run` for every vertex's boxes and packs the results into offset tables.
 * `Select` then reads one box's vertices, and `TrianglesTouching` turns its map into triangles.
 * The mesh is held by reference, so it must outlive this object and keep its lists unchanged.
 */
#include "framework/destruction/geometry/vertex_boxes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Corvane {

// As both bounds rise, the boxes starting at or before x are a prefix and those ending at or after
// it a suffix; the run is their overlap. With lo {0, 1, 2}, hi {1, 2, 3} and x = 1, `last` is 1
// and `first` steps back to 0, since a shared face belongs to both boxes.
bool VertexBoxes::Run(const Axis& axis, float x, int& low, int& high) {
  const int n = static_cast<int>(axis.lo.size());
  if (axis.flat) {
    low = high = 0;
    return axis.lo[0] <= x && x <= axis.hi[0];
  }
  // No box, or the coordinate (or a number that is none) lies beyond them all.
  if (n == 0 || !(axis.lo[0] <= x) || !(axis.hi[n - 1] >= x)) return false;
  // A guess from the spacing of the boxes, then the exact run from the bounds themselves.
  float guess = (x - axis.lo[0]) * axis.perBox;
  // Negated so that a guess that is not a number, such as infinity times a `perBox` of 0, also
  // becomes 0 before the cast to int.
  if (!(guess >= 0)) guess = 0;
  if (!(guess <= static_cast<float>(n - 1))) guess = static_cast<float>(n - 1);
  int last = static_cast<int>(guess);
  while (last + 1 < n && axis.lo[last + 1] <= x) ++last;
  while (!(axis.lo[last] <= x)) --last;
  // x lies in a gap after box `last`. No earlier box can reach it either, as `hi` never falls from
  // box to box.
  if (!(axis.hi[last] >= x)) return false;
  int first = last;
  while (first > 0 && axis.hi[first - 1] >= x) --first;
  low = first;
  high = last;
  return true;
}

// The rows are taken by value because bounds are overwritten here. The mesh's indices must already
// be known to be in range, as they address the tables unchecked.
VertexBoxes::VertexBoxes(const SourceMesh& mesh, std::array<BoxRow, 3> rows) : mesh_(mesh) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  for (int a = 0; a < 3; ++a) {
    BoxRow& row = rows[a];
    Axis& axis = axes_[a];
    axis.first = row.first;
    const int n = static_cast<int>(row.lo.size());
    // A bound that is not a number holds nothing, as no comparison with it holds.
    for (int i = 0; i < n; ++i) {
      if (std::isnan(row.lo[i]) || std::isnan(row.hi[i])) {
        // Reversed infinities are neutral in the running minimum and maximum below, so an empty
        // box does not widen its neighbours.
        row.lo[i] = kInf;
        row.hi[i] = -kInf;
      }
    }
    axis.flat =
        n > 0 &&
        std::all_of(row.lo.begin(), row.lo.end(), [&](float lo) { return lo == row.lo.front(); }) &&
        std::all_of(row.hi.begin(), row.hi.end(), [&](float hi) { return hi == row.hi.front(); });
    if (axis.flat) {
      axis.lo = {row.lo.front()};
      axis.hi = {row.hi.front()};
      continue;
    }
    axis.lo = row.lo;
    axis.hi = row.hi;
    // This only widens bounds: lo {0, 3, 2} becomes {0, 2, 2}. A vertex may so be filed under a
    // box that does not hold it, which is why `Select` tests again.
    for (int i = n - 1; i-- > 0;) axis.lo[i] = std::min(axis.lo[i], axis.lo[i + 1]);
    for (int i = 1; i < n; ++i) axis.hi[i] = std::max(axis.hi[i], axis.hi[i - 1]);
    const float spread = n > 1 ? (axis.lo.back() - axis.lo.front()) / static_cast<float>(n - 1) : 0;
    // With 0 here `Run` starts its walk from box 0, which is slower but gives the same run.
    axis.perBox = spread > 0 && std::isfinite(spread) ? 1 / spread : 0;
  }
  const int vertexCount = static_cast<int>(mesh.vertices.size());
  // A vertex's boxes on every axis; false for one that no box holds.
  const auto range = [&](int v, BoxKey& low, BoxKey& high) {
    for (int a = 0; a < 3; ++a) {
      if (!Run(axes_[a], mesh.vertices[v][a], low[a], high[a])) return false;
    }
    return true;
  };
  std::vector<BoxKey> lows(vertexCount);
  std::vector<BoxKey> highs(vertexCount);
  for (int v = 0; v < vertexCount; ++v) {
    BoxKey& low = lows[v];
    BoxKey& high = highs[v];
    if (!range(v, low, high)) {
      // An empty run, 0 to -1, makes `eachBox` skip this vertex in both passes.
      low = BoxKey(0);
      high = BoxKey(-1);
      continue;
    }
    // `high_` below `low_` means no vertex has been filed yet. The first one replaces the limits,
    // as merging would draw box 0 in.
    if (high_.x < low_.x) {
      low_ = low;
      high_ = high;
    }
    low_ = glm::min(low_, low);
    high_ = glm::max(high_, high);
  }

  const BoxKey span = high_ - low_ + BoxKey(1);
  const std::int64_t boxCount =
      high_.x < low_.x ? 0 : static_cast<std::int64_t>(span.x) * span.y * span.z;
  // Counting sort: count each box's vertices, then file them in ascending vertex order.
  const auto eachBox = [&](int v, auto&& act) {
    const BoxKey& low = lows[v];
    const BoxKey& high = highs[v];
    for (int x = low.x; x <= high.x; ++x) {
      for (int y = low.y; y <= high.y; ++y) {
        for (int z = low.z; z <= high.z; ++z) {
          act(((x - low_.x) * span.y + (y - low_.y)) * span.z + (z - low_.z));
        }
      }
    }
  };
  boxStart_.assign(boxCount + 1, 0);
  // Counts go one slot ahead so that the running sum turns them into starts: counts 2, 0, 3 are
  // stored as {0, 2, 0, 3} and become {0, 2, 2, 5}.
  for (int v = 0; v < vertexCount; ++v) eachBox(v, [&](int box) { ++boxStart_[box + 1]; });
  for (std::int64_t b = 0; b < boxCount; ++b) boxStart_[b + 1] += boxStart_[b];
  boxVertices_.resize(boxStart_.back());
  std::vector<int> next(boxStart_.begin(), boxStart_.end() - 1);
  for (int v = 0; v < vertexCount; ++v) eachBox(v, [&](int box) { boxVertices_[next[box]++] = v; });

  // The same for the triangles of each vertex.
  triangleStart_.assign(vertexCount + 1, 0);
  const int triangleCount = static_cast<int>(mesh.triangles.size()) / 3;
  for (const int corner : mesh.triangles) ++triangleStart_[corner + 1];
  for (int v = 0; v < vertexCount; ++v) triangleStart_[v + 1] += triangleStart_[v];
  vertexTriangles_.resize(mesh.triangles.size());
  next.assign(triangleStart_.begin(), triangleStart_.end() - 1);
  for (int t = 0; t < triangleCount; ++t) {
    for (int c = 0; c < 3; ++c) vertexTriangles_[next[mesh.triangles[3 * t + c]]++] = t;
  }
  seen_.assign(triangleCount, 0);
}

std::pair<const int*, const int*> VertexBoxes::Filed(BoxKey key) const {
  for (int a = 0; a < 3; ++a) {
    // All keys of a flat axis share its single box, so the bounds given to `Select` decide there.
    key[a] = axes_[a].flat ? 0 : key[a] - axes_[a].first;
    if (key[a] < low_[a] || key[a] > high_[a]) return {nullptr, nullptr};
  }
  const BoxKey span = high_ - low_ + BoxKey(1);
  const int box = ((key.x - low_.x) * span.y + (key.y - low_.y)) * span.z + (key.z - low_.z);
  return {boxVertices_.data() + boxStart_[box], boxVertices_.data() + boxStart_[box + 1]};
}

VerticesOldNew VertexBoxes::Select(const BoxKey& key, const Vec3& min, const Vec3& max) const {
  VerticesOldNew map(static_cast<int>(mesh_.vertices.size()));
  const auto [begin, end] = Filed(key);
  for (const int* v = begin; v != end; ++v) {
    if (InsideClosedBox(mesh_.vertices[*v], min, max)) map.Add(*v);
  }
  return map;
}

std::vector<int> VertexBoxes::TrianglesTouching(const VerticesOldNew& map) const {
  // A fresh number for each call makes all older marks in `seen_` stale without clearing them.
  // Calls on one object must not overlap, as they share these marks.
  ++query_;
  std::vector<int> triangles;
  for (const int v : map.Sources()) {
    for (int i = triangleStart_[v]; i < triangleStart_[v + 1]; ++i) {
      const int t = vertexTriangles_[i];
      if (seen_[t] == query_) continue;
      seen_[t] = query_;
      triangles.push_back(t);
    }
  }
  // Triangles were met vertex by vertex: lists {1, 4} and {0, 4} give 1, 4, 0 before sorting.
  std::sort(triangles.begin(), triangles.end());
  return triangles;
}

}  // namespace Corvane
