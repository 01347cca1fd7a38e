#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/graphics/mesh.h"

namespace Backends {

/// A run of a sub-mesh's triangles that lie near one another, and the box that holds them in the
/// mesh's own space, grown by what wind may move them.
struct MeshCluster {
  int indexStart = 0;  ///< Into the uploaded index list, in indices.
  int indexCount = 0;
  Engine::Bounds bounds;
};

/// A mesh's triangles as they are uploaded. A big sub-mesh has its triangles grouped by place on
/// the ground, so that the parts of a wood or a field that neither the camera nor the sun sees
/// can be left out of a draw; a small one is a single cluster.
struct ClusteredMesh {
  /// For each uploaded vertex, the mesh's vertex it copies; empty when they are the mesh's own.
  std::vector<int> vertexOrder;
  /// Into the uploaded vertices. An index past the mesh's vertices is made 0.
  std::vector<std::uint32_t> indices;
  /// Each sub-mesh's clusters, in the order of the index list.
  std::vector<std::vector<MeshCluster>> subMeshes;
};

/// Sub-meshes of fewer triangles than this are a single cluster.
inline constexpr int kClusteredTriangles = 2048;
/// The side of a cluster's square of ground at the least, in the mesh's units.
inline constexpr float kClusterSide = 10;
/// How far wind may carry a vertex from where the mesh has it, in the mesh's units.
inline constexpr float kSwayReach = 1.5f;

ClusteredMesh ClusterMesh(const Engine::Mesh& mesh);

}  // namespace Backends
