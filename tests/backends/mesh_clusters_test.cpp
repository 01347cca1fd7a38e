/*
 * Checks how ClusterMesh cuts a large sub-mesh into clusters with bounds and renumbers its
 * vertices, and that it leaves a small mesh as it was. Field builds the meshes; Uploaded and
 * Original bring the clustered and the source triangles into the same form, as corners of the
 * source mesh, so that they can be compared directly.
 */
#include "backends/gles/mesh_clusters.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace Tests {
namespace {

using Backends::ClusteredMesh;
using Backends::ClusterMesh;
using Backends::MeshCluster;
using Engine::Mesh;
using Engine::Vec3;

using Corners = std::array<int, 3>;

/// A field of unit squares, `side` on a side, each with corners of its own as flat-shaded
/// meshes have them, in sub-mesh 0; and a single triangle in sub-mesh 1.
Mesh Field(int side) {
  // Field(80) has 6400 squares with 25600 corners, and Field(8) has 64 with 256; the single
  // triangle adds three to either.
  std::vector<Vec3> vertices;
  std::vector<int> field;
  for (int z = 0; z < side; ++z) {
    for (int x = 0; x < side; ++x) {
      const auto first = static_cast<int>(vertices.size());
      for (const Vec3 corner : {Vec3(0, 0, 0), Vec3(0, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, 0)}) {
        // Moves the field so that its middle is at the origin: 80 squares run from -40 to 40.
        vertices.push_back(Vec3(x, 0, z) + corner - Vec3(side / 2.0f, 0, side / 2.0f));
      }
      // Two triangles share the diagonal from corner 0 to 2. The second square starts at 4 and
      // gives 4, 5, 6, 4, 6, 7.
      for (const int corner : {0, 1, 2, 0, 2, 3}) field.push_back(first + corner);
    }
  }
  const auto last = static_cast<int>(vertices.size());
  vertices.insert(vertices.end(), {Vec3(0, 5, 0), Vec3(0, 6, 0), Vec3(1, 5, 0)});
  Mesh mesh;
  mesh.SetVertices(vertices);
  mesh.SetSubMeshCount(2);
  mesh.SetTriangles(field, 0);
  mesh.SetTriangles({last, last + 1, last + 2}, 1);
  return mesh;
}

/// A sub-mesh's triangles as corners of the mesh, in the order they are uploaded.
std::vector<Corners> Uploaded(const ClusteredMesh& clustered, const MeshCluster& cluster) {
  std::vector<Corners> triangles;
  for (int i = cluster.indexStart; i < cluster.indexStart + cluster.indexCount; i += 3) {
    Corners corners{};
    for (int k = 0; k < 3; ++k) {
      const auto index = static_cast<int>(clustered.indices[i + k]);
      // `vertexOrder` gives the source vertex for each uploaded one; when it is empty the vertices
      // were not moved and the index already is the source's.
      corners[k] = clustered.vertexOrder.empty() ? index : clustered.vertexOrder[index];
    }
    triangles.push_back(corners);
  }
  return triangles;
}

std::vector<Corners> Original(const Mesh& mesh, int subMesh) {
  const std::vector<int> indices = mesh.Indices(subMesh);
  std::vector<Corners> triangles;
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    triangles.push_back({indices[i], indices[i + 1], indices[i + 2]});
  }
  return triangles;
}

TEST(MeshClusters, ABigSubMeshIsGroupedByPlaceKeepingEveryTriangleOnceWithItsCorners) {
  const Mesh mesh = Field(80);
  const ClusteredMesh clustered = ClusterMesh(mesh);
  ASSERT_EQ(clustered.subMeshes.size(), 2u);

  const std::vector<MeshCluster>& clusters = clustered.subMeshes[0];
  EXPECT_GE(clusters.size(), 16u) << "eighty units a side, in squares of ten or more";
  std::vector<Corners> all;
  int next = 0;
  for (const MeshCluster& cluster : clusters) {
    // Each cluster must start where the one before ended, which rules out gaps and overlaps.
    EXPECT_EQ(cluster.indexStart, next) << "clusters follow one another";
    next += cluster.indexCount;
    const std::vector<Corners> triangles = Uploaded(clustered, cluster);
    for (const Corners& corners : triangles) {
      for (const int corner : corners) {
        const Vec3 at = mesh.Vertices()[corner];
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(at, cluster.bounds.min)) &&
                    glm::all(glm::lessThanEqual(at, cluster.bounds.max)));
      }
    }
    const Vec3 size = cluster.bounds.Size();
    // Only the ground plane is limited, since the grouping is by place on it.
    EXPECT_LE(std::max(size.x, size.z), 2 * Backends::kClusterSide + 2 * Backends::kSwayReach);
    all.insert(all.end(), triangles.begin(), triangles.end());
  }
  std::vector<Corners> original = Original(mesh, 0);
  // Clustering may reorder the triangles, so both lists are sorted. The corners inside a triangle
  // are not, so a changed winding fails, as does a lost or doubled triangle.
  std::ranges::sort(all);
  std::ranges::sort(original);
  EXPECT_EQ(all, original);

  // The uploaded vertices run in the order the clusters reach them, so each reads its own stretch.
  ASSERT_EQ(clustered.vertexOrder.size(), static_cast<std::size_t>(mesh.VertexCount()));
  // An index may pass the highest so far by one at most: 0, 1, 2, 0, 2, 3 is fine, but 0, 1, 3
  // fails at the 3.
  std::uint32_t highest = 0;
  for (const std::uint32_t index : clustered.indices) {
    EXPECT_LE(index, highest + 1);
    highest = std::max(highest, index);
  }

  // The small sub-mesh is one cluster of its own, after the big one.
  ASSERT_EQ(clustered.subMeshes[1].size(), 1u);
  // By now `next` is the index count of the whole field, 6400 squares x 6 = 38400.
  EXPECT_EQ(clustered.subMeshes[1][0].indexStart, next);
  EXPECT_EQ(Uploaded(clustered, clustered.subMeshes[1][0]), Original(mesh, 1));
}

TEST(MeshClusters, ASmallMeshKeepsItsVerticesAndItsOrder) {
  const Mesh mesh = Field(8);
  const ClusteredMesh clustered = ClusterMesh(mesh);
  EXPECT_TRUE(clustered.vertexOrder.empty());
  for (int s = 0; s < 2; ++s) {
    ASSERT_EQ(clustered.subMeshes[s].size(), 1u);
    // Compared without sorting, because here the order itself must be kept.
    EXPECT_EQ(Uploaded(clustered, clustered.subMeshes[s][0]), Original(mesh, s));
  }
}

}  // namespace
}  // namespace Tests
