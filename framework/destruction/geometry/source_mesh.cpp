/*
 * Copies a mesh's lists and checks that they agree with each other, so that later code can follow
 * an index to its vertex and a sub-mesh to its triangles.
 */
#include "framework/destruction/geometry/source_mesh.h"

#include "engine/base/error.h"

namespace Corvane {

SourceMesh SourceMesh::Of(const Engine::Mesh& mesh) {
  return {mesh.Vertices(), mesh.Triangles(), mesh.SubMeshes(), mesh.Uv()};
}

void SourceMesh::Check() const {
  if (uv.size() != vertices.size()) {
    throw Engine::Error("the mesh has {} texture coordinates for {} vertices", uv.size(),
                        vertices.size());
  }
  const int count = static_cast<int>(vertices.size());
  for (const int index : triangles) {
    if (index < 0 || index >= count) {
      throw Engine::Error("the mesh's index {} is not one of its {} vertices", index, count);
    }
  }
  // `next` is where the coming sub-mesh must start: counts of 6 and 9 need starts of 0 and 6 and a
  // list of 15 indices.
  int next = 0;
  for (const Engine::SubMesh& subMesh : subMeshes) {
    if (subMesh.indexStart != next || subMesh.indexCount < 0 || subMesh.indexCount % 3 != 0) {
      throw Engine::Error("the mesh's sub-meshes do not lie end to end as whole triangles");
    }
    next += subMesh.indexCount;
  }
  if (next != static_cast<int>(triangles.size())) {
    throw Engine::Error("the mesh's sub-meshes cover {} of its {} indices", next, triangles.size());
  }
}

}  // namespace Corvane
