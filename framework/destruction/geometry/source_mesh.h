#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/graphics/mesh.h"
#include "framework/core/engine_names.h"

namespace Corvane {

/// What the breaking and cutting geometry reads of a mesh: positions, the index list with its
/// sub-meshes end to end from index 0, and one texture coordinate per vertex.
struct SourceMesh {
  std::vector<Vec3> vertices;
  std::vector<int> triangles;
  std::vector<Engine::SubMesh> subMeshes;
  std::vector<Vec2> uv;

  /// A copy of the mesh's lists.
  static SourceMesh Of(const Engine::Mesh& mesh);
  /// Throws `Engine::Error` unless every vertex has a texture coordinate, every index names a
  /// vertex, and the sub-meshes are whole triangles lying end to end from index 0 over the whole
  /// list. Breaking and cutting check this before they change anything.
  void Check() const;
};

}  // namespace Corvane
