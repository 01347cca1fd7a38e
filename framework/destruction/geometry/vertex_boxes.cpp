#include "framework/destruction/geometry/vertex_boxes.h"

#include <algorithm>
#include <cmath>

#include "engine/base/error.h"

namespace Corvane {

namespace {

/// Boxes are filed this far past their faces, in box lengths, to absorb the rounding of bounds
/// that callers compute their own way.
constexpr float kMargin = 1e-2f;
/// No window reaches past this place, so that every place it holds is a float exactly.
constexpr int kFarthest = 1 << 20;

/// The whole number at or below `place`, which lies within ±`kFarthest` + 2, without a library
/// call.
int Floor(float place) {
  const int whole = static_cast<int>(place);
  return static_cast<float>(whole) > place ? whole - 1 : whole;
}

}  // namespace

VertexBoxes::VertexBoxes(const SourceMesh& mesh, const Vec3& origin, const Vec3& step, float shift,
                         const BoxKey& first, const BoxKey& last)
    : mesh_(mesh) {
  Vec3 scale{0, 0, 0};
  for (int axis = 0; axis < 3; ++axis) {
    flat_[axis] = !(step[axis] > 0);
    scale[axis] = flat_[axis] ? 0 : 1 / step[axis];
  }
  const BoxKey windowLow = glm::clamp(first, BoxKey(-kFarthest), BoxKey(kFarthest));
  const BoxKey windowHigh = glm::clamp(last, BoxKey(-kFarthest), BoxKey(kFarthest));
  const int vertexCount = static_cast<int>(mesh.vertices.size());
  // A vertex's range of boxes within the window; false for one that no box there can hold.
  const auto range = [&](int v, BoxKey& low, BoxKey& high) {
    const Vec3& p = mesh.vertices[v];
    if (std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z)) return false;
    for (int axis = 0; axis < 3; ++axis) {
      if (flat_[axis]) {
        low[axis] = high[axis] = 0;
        continue;
      }
      // Within a box length of the division's own rounding, which the margin covers. A place
      // that is not a number (an origin that is none, or infinitely far) fails both tests.
      const float place = (p[axis] - origin[axis]) * scale[axis] + shift;
      const float lowest = static_cast<float>(windowLow[axis]);
      const float highest = static_cast<float>(windowHigh[axis]) + 1;
      if (!(place + kMargin >= lowest && place - kMargin < highest)) return false;
      low[axis] = std::max(windowLow[axis], Floor(std::max(place - kMargin, lowest - 1)));
      high[axis] = std::min(windowHigh[axis], Floor(std::min(place + kMargin, highest)));
    }
    return true;
  };
  std::vector<BoxKey> lows(vertexCount);
  std::vector<BoxKey> highs(vertexCount);
  for (int v = 0; v < vertexCount; ++v) {
    BoxKey& low = lows[v];
    BoxKey& high = highs[v];
    if (!range(v, low, high)) {
      low = BoxKey(0);
      high = BoxKey(-1);
      continue;
    }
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
  for (int axis = 0; axis < 3; ++axis) {
    if (flat_[axis]) key[axis] = 0;
    if (key[axis] < low_[axis] || key[axis] > high_[axis]) return {nullptr, nullptr};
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
  std::sort(triangles.begin(), triangles.end());
  return triangles;
}

}  // namespace Corvane
