/*
 * Splits large sub-meshes into clusters of nearby triangles, each with its own bounds, so that
 * they can be handled piece by piece. `ClusterMesh` copies each sub-mesh's checked indices, lets
 * `GroupByPlace` sort the large ones over a grid on the ground, and measures each run with
 * `BoundsOf`. If anything was grouped, it finally renumbers the vertices for the whole mesh.
 */
#include "backends/gles/mesh_clusters.h"

#include <algorithm>
#include <cmath>

namespace Backends {
namespace {

/// At most this many clusters along each side of a sub-mesh, so that a huge one stays a few draws.
constexpr int kMostAlong = 32;

// The box is widened by `kSwayReach` on every side, so it still holds vertices displaced by up to
// that much along each axis.
Engine::Bounds BoundsOf(const std::vector<Engine::Vec3>& vertices, const std::uint32_t* indices,
                        int count) {
  if (count == 0 || vertices.empty()) return {};
  // Starts from a real vertex, as a default box could wrongly take in the origin.
  Engine::Bounds bounds{vertices[indices[0]], vertices[indices[0]]};
  for (int i = 1; i < count; ++i) bounds.Include(vertices[indices[i]]);
  bounds.min -= Engine::Vec3(kSwayReach);
  bounds.max += Engine::Vec3(kSwayReach);
  return bounds;
}

/// The sub-mesh's triangles reordered by the square of ground their middle falls in, row by row;
/// returns where each square's triangles start, in triangles, with the total at the end.
std::vector<int> GroupByPlace(const std::vector<Engine::Vec3>& vertices,
                              std::vector<std::uint32_t>& triangles) {
  const int count = static_cast<int>(triangles.size() / 3);
  std::vector<Engine::Vec2> middles(count);
  // Starts inside out, so the first middle sets both corners.
  Engine::Vec2 low(std::numeric_limits<float>::max()), high(-std::numeric_limits<float>::max());
  for (int t = 0; t < count; ++t) {
    const Engine::Vec3 middle = (vertices[triangles[3 * t]] + vertices[triangles[3 * t + 1]] +
                                 vertices[triangles[3 * t + 2]]) /
                                3.0f;
    middles[t] = {middle.x, middle.z};
    low = glm::min(low, middles[t]);
    high = glm::max(high, middles[t]);
  }
  const Engine::Vec2 extent = high - low;
  // Squares grow with the mesh: a longer extent of 640 makes the side at least 640 / 32 = 20.
  const float side = std::max(kClusterSide, std::max(extent.x, extent.y) / kMostAlong);
  // The extra one gives a mesh with no extent a column, and takes in the far edge: 50 / 20 is 2.5,
  // so 3 columns.
  const int columns = static_cast<int>(extent.x / side) + 1;
  const int rows = static_cast<int>(extent.y / side) + 1;
  std::vector<int> cells(count);
  std::vector<int> starts(static_cast<std::size_t>(columns) * rows + 1, 0);
  for (int t = 0; t < count; ++t) {
    const Engine::Vec2 at = (middles[t] - low) / side;
    const int column = std::min(columns - 1, static_cast<int>(at.x));
    const int row = std::min(rows - 1, static_cast<int>(at.y));
    cells[t] = row * columns + column;
    // Counted one place late, so that the running sum below turns counts into starts: squares of
    // 2, 0 and 3 triangles give 0, 2, 0, 3 and then 0, 2, 2, 5.
    ++starts[cells[t] + 1];
  }
  for (std::size_t c = 1; c < starts.size(); ++c) starts[c] += starts[c - 1];
  // Counted into place, so triangles keep their order within a square.
  std::vector<int> next(starts.begin(), starts.end() - 1);
  std::vector<std::uint32_t> grouped(triangles.size());
  for (int t = 0; t < count; ++t) {
    const int slot = next[cells[t]]++;
    std::copy_n(triangles.begin() + 3 * t, 3, grouped.begin() + 3 * slot);
  }
  triangles = std::move(grouped);
  return starts;
}

}  // namespace

ClusteredMesh ClusterMesh(const Engine::Mesh& mesh) {
  const std::vector<Engine::Vec3>& vertices = mesh.Vertices();
  const std::vector<int>& source = mesh.Triangles();
  const auto vertexCount = static_cast<int>(vertices.size());
  ClusteredMesh clustered;
  bool isGrouped = false;
  for (const Engine::SubMesh& range : mesh.SubMeshes()) {
    // A range that reaches past the index list is cut short: start 9 and count 6 in a list of 12
    // gives 9 to 12.
    const int start = std::clamp(range.indexStart, 0, static_cast<int>(source.size()));
    const int end =
        std::clamp(range.indexStart + range.indexCount, start, static_cast<int>(source.size()));
    std::vector<std::uint32_t> triangles;
    triangles.reserve(end - start);
    for (int i = start; i < end; ++i) {
      const int index = source[i];
      // An index outside the vertices becomes 0, so the lookups by index below stay in range once
      // the mesh has a vertex.
      triangles.push_back(index >= 0 && index < vertexCount ? static_cast<std::uint32_t>(index)
                                                            : 0u);
    }
    const auto first = static_cast<int>(clustered.indices.size());
    // Added even when the range turns out empty, so that places in `subMeshes` match the mesh's
    // own sub-meshes.
    std::vector<MeshCluster>& clusters = clustered.subMeshes.emplace_back();
    const auto triangleCount = static_cast<int>(triangles.size() / 3);
    if (triangleCount >= kClusteredTriangles && vertexCount > 0) {
      isGrouped = true;
      const std::vector<int> starts = GroupByPlace(vertices, triangles);
      for (std::size_t c = 0; c + 1 < starts.size(); ++c) {
        const int count = 3 * (starts[c + 1] - starts[c]);
        if (count == 0) continue;
        // Starts count triangles, while a cluster counts indices from the start of the shared
        // list: with `first` 300 and a start of 2, it begins at 306. The bounds are taken now,
        // while the indices still refer to the mesh's own vertices.
        clusters.push_back({first + 3 * starts[c], count,
                            BoundsOf(vertices, triangles.data() + 3 * starts[c], count)});
      }
    } else if (!triangles.empty()) {
      clusters.push_back(
          {first, static_cast<int>(triangles.size()),
           BoundsOf(vertices, triangles.data(), static_cast<int>(triangles.size()))});
    }
    clustered.indices.insert(clustered.indices.end(), triangles.begin(), triangles.end());
  }
  // An empty `vertexOrder` tells `GpuMeshes::Upload` to keep the mesh's order.
  if (!isGrouped) return clustered;

  // The vertices in the order the triangles first use them, so that each cluster reads a
  // stretch of the vertex buffer of its own.
  std::vector<std::int64_t> renamed(vertexCount, -1);
  // Runs over all sub-meshes, since they share one vertex buffer. Indices 7, 2, 7 become 0, 1, 0
  // with `vertexOrder` 7, 2; vertices that no triangle uses are left out.
  for (std::uint32_t& index : clustered.indices) {
    if (renamed[index] < 0) {
      renamed[index] = static_cast<std::int64_t>(clustered.vertexOrder.size());
      clustered.vertexOrder.push_back(static_cast<int>(index));
    }
    index = static_cast<std::uint32_t>(renamed[index]);
  }
  return clustered;
}

}  // namespace Backends
